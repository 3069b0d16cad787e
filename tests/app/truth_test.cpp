// The truth dialog: the password, then the explanation of the scenario in force.
#include "tests/app/AppTestSupport.h"

#include "app/dialogs/WindowTheTruth.h"
#include "platform/testing/UiTesting.h"

#include <string>
#include <vector>

namespace {

// The dialog joins its paragraphs with a carriage return; the shown text in the third test
// displays each one as "\n".
const std::string CR = "\r";

class TruthTest : public AppTest {
  protected:
    // Sets the three globals that Reveal reads. The vectors are taken by value and moved in, so
    // each case's initializer lists are copied only once.
    static void setGlobals(const std::string& scenario, std::vector<double> freq,
                           std::vector<int32_t> worms) {
        Globals::Scenario = scenario;
        Globals::AlleleFreq = std::move(freq);
        Globals::MaxNumWorms = std::move(worms);
    }
    // Types the text into the emptied field and clicks "Now tell me.".
    static void tell(class WindowTheTruth& d, const char* typed) {
        // The field is emptied first, so each try is judged on exactly the typed text, whatever an
        // earlier try left there.
        d.EditFieldPassword()->setText("");
        uitest::Type(*d.EditFieldPassword(), typed);
        uitest::Click(*d.PushButtonNowTellMe());
    }
};

// The pond name and a full stop are appended per case.
const std::string genetic = "The difference between the ponds is due to genetic differences." + CR +
                            CR + "Extra legs are due to a genetic mutation." + CR + CR +
                            "The mutation is at higher frequency in ";
const std::string environmental =
    "The difference between the ponds is due to environmental differences." + CR + CR +
    "Extra legs are caused by exposure to worms." + CR + CR + "There are more worms in ";
const std::string both = "The difference between the ponds is due to both genetic and "
                         "environmental diferences." +
                         CR + CR +
                         "Deformity is caused by exposure to worms, but only in genetically "
                         "susceptible frogs." +
                         CR + CR;
const std::string bothEnd = "has both more worms and a higher frequency of susceptible frogs.";
// A complete text: in the cases, the "Random" scenario names no pond whatever the settings.
const std::string chance = "The difference, if any, between the ponds is due to chance." + CR + CR +
                           "All frogs have the same risk of deformity.";

} // namespace

// In the cases, the first entry of each vector is Top Pond. "Genetic" names the pond with the
// lower frequency and "Environmental" the one with more worms; a tie goes to Bottom Pond. "Both"
// follows the worms alone.
TEST_F(TruthTest, RevealNamesThePondThatTheSettingsSay) {
    struct Case {
        std::string scenario;
        std::vector<double> freq;
        std::vector<int32_t> worms;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"Genetic", {0.3, 0.7}, {30, 5}, genetic + "Top Pond."},
        {"Genetic", {0.7, 0.3}, {30, 5}, genetic + "Bottom Pond."}, // worms don't decide
        {"Genetic", {0.5, 0.5}, {5, 30}, genetic + "Bottom Pond."},
        {"Environmental", {0.5, 0.5}, {30, 5}, environmental + "Top Pond."},
        {"Environmental", {0.5, 0.5}, {5, 30}, environmental + "Bottom Pond."},
        {"Environmental", {0.1, 0.9}, {5, 5}, environmental + "Bottom Pond."},
        {"Both", {0.1, 0.35}, {30, 5}, both + "Top Pond " + bothEnd},
        {"Both", {0.1, 0.35}, {5, 30}, both + "Bottom Pond " + bothEnd}, // frequencies don't
        {"Random", {0.5, 0.5}, {30, 5}, chance},
    };
    // One dialog serves every case, so each Reveal must replace the text that the previous case
    // left.
    auto d = WindowTheTruth();
    for (const Case& c : cases) {
        setGlobals(c.scenario, c.freq, c.worms);
        d->Reveal();
        EXPECT_EQ(d->StaticTextTheTruth()->Text(), c.text) << c.scenario;
    }
    // Known scenarios raise no message box.
    EXPECT_TRUE(boxes.texts.empty());
}

// The scenario must match exactly: a different case or a trailing space counts as unknown.
TEST_F(TruthTest, UnknownScenarioIsReportedAndLeavesTheTextEmpty) {
    auto d = WindowTheTruth();
    for (const char* scenario : {"", "genetic", "Both "}) {
        // Cleared each round so that every scenario is expected to raise exactly one message.
        boxes.texts.clear();
        // Stale text is set first to show that Reveal empties the label rather than leaving it.
        d->StaticTextTheTruth()->setText("an earlier truth");
        Globals::Scenario = scenario;
        d->Reveal();
        EXPECT_EQ(boxes.texts,
                  std::vector<std::string>{"Error in WindowTheTruth.Open.  There is no scenario."})
            << '"' << scenario << '"';
        EXPECT_EQ(d->StaticTextTheTruth()->Text(), "");
        EXPECT_TRUE(d->IsOpen());
    }
}

TEST_F(TruthTest, WrongPasswordsEmptyTheFieldAndTheRightOneRevealsAndStays) {
    auto d = WindowTheTruth();
    ASSERT_TRUE(uitest::ShowAndWait(*d));
    EXPECT_FALSE(d->StaticTextTryAgain()->Visible());
    // The password must match exactly in case and spacing, and an empty entry fails too.
    for (const char* wrong : {"wembix", "Wembix ", " Wembix", "", "WEMBIX"}) {
        tell(*d, wrong);
        EXPECT_EQ(d->EditFieldPassword()->Text(), "") << '"' << wrong << '"';
        EXPECT_TRUE(d->StaticTextTryAgain()->Visible());
        EXPECT_EQ(d->StaticTextTheTruth()->Text(), "");
    }
    // Start-up's settings: "Genetic" with the rarer normal allele in the bottom pond.
    tell(*d, "Wembix");
    // Unlike a wrong try, the right password is left in the field.
    EXPECT_EQ(d->EditFieldPassword()->Text(), "Wembix");
    EXPECT_EQ(d->StaticTextTheTruth()->Text(), genetic + "Bottom Pond.");
    EXPECT_EQ(uitest::ShownText(*d->StaticTextTheTruth()),
              "The difference between the ponds is due to genetic differences.\n\nExtra legs "
              "are due to a genetic mutation.\n\nThe mutation is at higher frequency in "
              "Bottom Pond.");
    // The "try again" label is not hidden again by a correct password.
    EXPECT_TRUE(d->StaticTextTryAgain()->Visible()); // once shown, it stays

    // A second press rebuilds the text from the settings now in force; Return presses it.
    setGlobals("Environmental", {0.5, 0.5}, {30, 5});
    // The settings changed after the first reveal, so the new text proves Reveal reads the globals
    // on each press.
    uitest::PressReturn(*d);
    EXPECT_EQ(d->StaticTextTheTruth()->Text(), environmental + "Top Pond.");
}

// The menu command brings back the open dialog untouched; only after Close does it get a new
// instance with empty fields.
TEST_F(TruthTest, CommandShowsTheOpenDialogAsLeftAndCloseEndsIt) {
    auto app = App();
    auto d = WindowTheTruth();
    ASSERT_TRUE(uitest::ShowAndWait(*d));
    tell(*d, "nope");
    tell(*d, "Wembix");
    d->EditFieldPassword()->setText("half-typed");
    // The command is called while the dialog is still open, with typed text pending, to show it is
    // not reset.
    app->ToolsTellthetruth_Action();
    EXPECT_EQ(WindowTheTruth(), d);
    EXPECT_EQ(d->EditFieldPassword()->Text(), "half-typed");
    EXPECT_EQ(d->StaticTextTheTruth()->Text(), genetic + "Bottom Pond.");
    EXPECT_TRUE(d->StaticTextTryAgain()->Visible());

    uitest::Click(*d->PushButtonOkay()); // "Close"
    EXPECT_FALSE(d->IsOpen());
    app->ToolsTellthetruth_Action();
    // After Close, WindowTheTruth() yields a different instance than the closed one.
    auto fresh = WindowTheTruth();
    EXPECT_NE(fresh, d);
    EXPECT_EQ(fresh->EditFieldPassword()->Text(), "");
    EXPECT_EQ(fresh->StaticTextTheTruth()->Text(), "");
    EXPECT_FALSE(fresh->StaticTextTryAgain()->Visible());
}

TEST_F(TruthTest, TheRevealedTextLiesInsideItsFrame) {
    auto d = WindowTheTruth();
    ASSERT_TRUE(uitest::ShowAndWait(*d));
    EXPECT_TRUE(uitest::IsAbove(*d->StaticTextTheTruth(), *d->Rectangle1()));
}

// The dialog opens with the keyboard in the password field: what is typed at once goes
// there, and Return then tells the truth.
TEST_F(TruthTest, TypingAsTheDialogOpensGoesIntoThePasswordField) {
    auto d = WindowTheTruth();
    ASSERT_TRUE(uitest::ShowAndWait(*d));
    // Waits for activation, since keystrokes go only to the active window.
    ASSERT_TRUE(uitest::WaitUntil([&] { return uitest::IsActive(*d); }));
    // The trailing "\r" is Return, which presses "Now tell me." as in the third test.
    uitest::TypeOnKeyboard(*d, "Wembix\r");
    EXPECT_EQ(d->EditFieldPassword()->Text(), "Wembix");
    // With the right password on the first try, the "try again" label is never shown.
    EXPECT_FALSE(d->StaticTextTryAgain()->Visible());
    EXPECT_EQ(d->StaticTextTheTruth()->Text(), genetic + "Bottom Pond.");
}
