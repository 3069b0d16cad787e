/*
 * Reads and edits controls the way assistive technology does, through the toolkit's accessibility
 * interfaces. Each reader first turns accessibility on through interfaceOf, then asks for the
 * widget's interface. When the widget or the needed sub-interface is missing, it gives a fixed
 * result instead: an empty view, "(no text)", "(no value)", or no edit at all. AccessibleChanges
 * installs its own observer in seams for as long as it lives. It maps each changed widget back to
 * a control name by searching the open windows, and it restores the previous observer when it
 * goes.
 */
#include "platform/testing/AccessibleTesting.h"

#include "platform/Accessibility.h"
#include "platform/Control.h"
#include "platform/Controls.h"
#include "platform/Window.h"

#include <QAccessible>
#include <QWidget>

namespace uitest {
namespace {

// Gives the words a screen reader announces for the roles tests check; any other role comes out as
// "role " followed by its numeric value, so an unexpected role still shows in a failure message.
std::string roleName(QAccessible::Role role) {
    switch (role) {
    case QAccessible::EditableText: return "text";
    case QAccessible::ComboBox: return "combo box";
    case QAccessible::RadioButton: return "radio button";
    case QAccessible::CheckBox: return "check box";
    case QAccessible::Dialog: return "dialog";
    case QAccessible::Window: return "window";
    case QAccessible::Graphic: return "graphic";
    case QAccessible::StaticText: return "label";
    case QAccessible::Button: return "push button";
    default: return "role " + std::to_string(int(role));
    }
}

// What assistive technology is given for the widget (accessibility turned on first, as a
// screen reader's presence would), or nullptr.
QAccessibleInterface* interfaceOf(QWidget* widget) {
    // Set on every call, not once, so each reader works whichever test ran first.
    QAccessible::setActive(true);
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

AccessibleView viewOf(QWidget* widget) {
    AccessibleView view;
    QAccessibleInterface* iface = interfaceOf(widget);
    // No widget or no interface: the view keeps its defaults (empty strings, unchecked, no
    // labels).
    if (!iface) return view;
    view.role = roleName(iface->role());
    view.name = iface->text(QAccessible::Name).toStdString();
    view.description = iface->text(QAccessible::Description).toStdString();
    view.checked = iface->state().checked;
    // Each Label relation adds the Name of the object that labels it, in the order the toolkit
    // lists them; the relation flags are not looked at.
    for (auto& [label, relation] : iface->relations(QAccessible::Label))
        view.labelledBy.push_back(label->text(QAccessible::Name).toStdString());
    return view;
}

} // namespace

// A control is read through its widget; a window through its top-level widget, not its client
// widget.
AccessibleView Accessible(const RectControl& control) { return viewOf(control.widget()); }
AccessibleView Accessible(const Window& window) { return viewOf(window.topLevelWidget()); }

TextPiece AccessibleText(const RectControl& field, TextSide side, TextUnit unit, int offset) {
    QAccessibleInterface* iface = interfaceOf(field.widget());
    QAccessibleTextInterface* text = iface ? iface->textInterface() : nullptr;
    // A widget without a text interface gives a piece whose text is "(no text)", with start and
    // end left at -1.
    if (!text) return {"(no text)"};
    // Paragraph is the one unit not tested for, so it takes the last branch.
    const auto boundary = unit == TextUnit::Character  ? QAccessible::CharBoundary
                          : unit == TextUnit::Word     ? QAccessible::WordBoundary
                          : unit == TextUnit::Sentence ? QAccessible::SentenceBoundary
                          : unit == TextUnit::Line     ? QAccessible::LineBoundary
                                                       : QAccessible::ParagraphBoundary;
    TextPiece piece;
    // The toolkit writes the piece's bounds straight into piece.start and piece.end.
    const QString s =
        side == TextSide::Before ? text->textBeforeOffset(offset, boundary, &piece.start, &piece.end)
        : side == TextSide::At   ? text->textAtOffset(offset, boundary, &piece.start, &piece.end)
                                 : text->textAfterOffset(offset, boundary, &piece.start, &piece.end);
    piece.text = s.toStdString();
    return piece;
}

std::string AccessibleValue(const RectControl& field) {
    QAccessibleInterface* iface = interfaceOf(field.widget());
    // Reads the Value text, not the Name; with no interface the result is "(no value)".
    return iface ? iface->text(QAccessible::Value).toStdString() : "(no value)";
}

void EditAccessibleText(const RectControl& field, TextEdit edit, int start, int end,
                        const std::string& text) {
    QAccessibleInterface* iface = interfaceOf(field.widget());
    QAccessibleEditableTextInterface* editable = iface ? iface->editableTextInterface() : nullptr;
    // Without an editable-text interface nothing changes and nothing is reported, so a test sees
    // it only through the unchanged value.
    if (!editable) return;
    const QString t = QString::fromStdString(text);
    // Set replaces the whole contents through the Value text and ignores start and end; Insert
    // ignores end, Delete ignores the text, and every other edit, Replace, uses all three.
    if (edit == TextEdit::Set)
        iface->setText(QAccessible::Value, t);
    else if (edit == TextEdit::Insert)
        editable->insertText(start, t);
    else if (edit == TextEdit::Delete)
        editable->deleteText(start, end);
    else
        editable->replaceText(start, end, t);
}

namespace {
// Gives the name a test gave a widget. Every open window is searched, its top-level widget first
// ("(window)"), then each control that is a RectControl. A widget matching nothing, such as one
// built outside the controls, gives "?".
std::string controlNamed(const QObject* object) {
    for (auto& w : OpenWindows()) {
        if (w->topLevelWidget() == object) return "(window)";
        for (auto& c : w->Controls())
            if (auto rc = dynamic_cast<RectControl*>(c.get()); rc && rc->widget() == object)
                return rc->Name;
    }
    return "?";
}
} // namespace

AccessibleChanges::AccessibleChanges() {
    // The previous observer is kept only to be put back. This one does not call it, so while the
    // recorder lives, changes go only into its own list, each as "<change>:<name>".
    previous_ = seams::setAccessibleChangeObserver([this](QWidget* widget, const char* change) {
        seen.push_back(std::string(change) + ":" + controlNamed(widget));
    });
}

// Putting the previous observer back lets recorders nest: an inner one hands the seam back to the
// outer.
AccessibleChanges::~AccessibleChanges() { seams::setAccessibleChangeObserver(std::move(previous_)); }

} // namespace uitest
