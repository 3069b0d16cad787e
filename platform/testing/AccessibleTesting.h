#pragma once
// What assistive technology is told about the windows and controls, read headless through
// the toolkit's accessibility interfaces (the same ones its AT-SPI bridge reads).

#include <functional>
#include <string>
#include <vector>

class QWidget;
class RectControl;
class Window;

namespace uitest {
struct AccessibleView {
    std::string role; // "text", "combo box", "radio button", "dialog", "window", "graphic", ...
    std::string name;
    std::string description;
    bool checked = false;
    std::vector<std::string> labelledBy; // the names of what labels it
};
// Turns the toolkit's accessibility on (as a screen reader does) and reads the control or
// window.
AccessibleView Accessible(const RectControl& control);
AccessibleView Accessible(const Window& window);

// A piece of a text field's text as assistive technology asks for it: the unit before, at or
// after an offset (-2: the cursor), with where it starts and ends (-1 for none).
enum class TextUnit { Character, Word, Sentence, Paragraph, Line };
enum class TextSide { Before, At, After };
struct TextPiece {
    std::string text;
    int start = -1, end = -1;
    bool operator==(const TextPiece&) const = default;
};
TextPiece AccessibleText(const RectControl& field, TextSide side, TextUnit unit, int offset);
// What a text field holds as assistive technology reads it (its accessible value).
std::string AccessibleValue(const RectControl& field);

// Edits a text field as assistive technology does (an on-screen keyboard, dictation, UI
// automation over AT-SPI): Set gives it a whole new value, the others go through its
// editable-text interface, from `start` to `end` (Insert at `start`).
enum class TextEdit { Set, Insert, Delete, Replace };
void EditAccessibleText(const RectControl& field, TextEdit edit, int start, int end,
                        const std::string& text);

// Records, while it lives, what the toolkit tells assistive technology has changed: one
// entry per change, "name:<control>" or "description:<control>", the control by its Name
// ("(window)" for a window).
class AccessibleChanges {
  public:
    AccessibleChanges();
    ~AccessibleChanges();
    AccessibleChanges(const AccessibleChanges&) = delete;
    AccessibleChanges& operator=(const AccessibleChanges&) = delete;
    std::vector<std::string> seen;

  private:
    std::function<void(QWidget*, const char*)> previous_;
};
} // namespace uitest
