// Preparing label texts for their width, and the button kinds' tool tips
// and face layouts, without a display: every character is 5 pixels wide.
#include <gtest/gtest.h>

#include <string>

#include "gui/button_kind.h"
#include "gui/label_text.h"

namespace {

int Measure(const std::wstring& text) {
    return static_cast<int>(text.size()) * 5;
}

TEST(LabelTextTest, AmpersandsAreDoubled) {
    EXPECT_EQ("Kosten && baten", DoubleAmpersands(std::string("Kosten & baten")));
    EXPECT_EQ(L"&&&&", DoubleAmpersands(std::wstring(L"&&")));
    EXPECT_EQ("", DoubleAmpersands(std::string()));
}

TEST(LabelTextTest, LinesAreWrappedAtBlanksAndCutWhenAWordDoesNotFit) {
    const struct {
        const wchar_t* text;
        int width;
        const wchar_t* expected;
    } cases[] = {
        {L"kort", 50, L"kort"},
        {L"een twee drie", 40, L"een twee\ndrie"},
        {L"een  twee", 20, L"een\ntwee"},
        {L"een\ntwee drie vier", 50, L"een\ntwee drie\nvier"},
        // A word wider than the width stands alone and is cut.
        {L"a lettergreepwoord b", 50, L"a\nletterg...\nb"},
        {L"  lang-woord", 30, L"  l..."},
        // No width: as it is.
        {L"een twee drie", 0, L"een twee drie"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(std::wstring(c.expected), FitLabelText(c.text, c.width, Measure)) << c.text << " / " << c.width;
    }
}

// A message keeps every character: a word too wide for the box is broken,
// a path after one of its folders where one fits.
TEST(LabelTextTest, MessageWordsTooWideAreBrokenNotCut) {
    const struct {
        const wchar_t* text;
        int width;
        const wchar_t* expected;
    } cases[] = {
        {L"een twee drie", 40, L"een twee\ndrie"},
        {L"a lettergreepwoord b", 50, L"a\nlettergree\npwoord\nb"},
        {L"Bestand /home/jan/Documenten/aanvraag.QVD is alleen-lezen.", 110,
         L"Bestand\n/home/jan/Documenten/\naanvraag.QVD\nis alleen-lezen."},
        {L"/abcdefghijkl", 25, L"/abcd\nefghi\njkl"},
        // Narrower than one character: one a line, and the call ends.
        {L"abc", 3, L"a\nb\nc"},
        {L"een twee drie", 0, L"een twee drie"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(std::wstring(c.expected), WrapEveryWord(c.text, c.width, Measure)) << c.text << " / " << c.width;
    }
}

TEST(LabelTextTest, ShortenLinesStopsWhenNothingFitsBesideTheEllipsis) {
    std::wstring text = L"abcdefgh\nab";
    EXPECT_TRUE(ShortenLines(text, 30, Measure));
    EXPECT_EQ(L"abc...\nab", text);
    // Narrower than "..." itself: the lines stay, and the call ends.
    std::wstring narrow = L"abcdefgh";
    EXPECT_FALSE(ShortenLines(narrow, 14, Measure));
    EXPECT_EQ(L"abcdefgh", narrow);
    // Exactly "..." wide: the whole line goes.
    std::wstring tight = L"abcdefgh";
    EXPECT_TRUE(ShortenLines(tight, 15, Measure));
    EXPECT_EQ(L"...", tight);
}

bool KnownMessages(int number, std::string& text) {
    if (number != 2501) return false;
    text = "Bevestigen";
    return true;
}

TEST(ButtonKindTest, ToolTipsComeFromMessagesWhenLoadedElseFixedTexts) {
    const struct {
        int kind;
        bool loaded;
        const char* expected;
    } cases[] = {
        {ButtonKindConfirm, true, "Bevestigen"},
        {ButtonKindConfirm, false, "Uw gegevens bevestigen"},
        // A number the messages do not define: no tool tip at all.
        {ButtonKindSettings, true, ""},
        {ButtonKindSettings, false, "Instellingen en (versie-)informatie (F2)"},
        // Kinds without a number always use their fixed text.
        {ButtonKindNext, true, "Volgend scherm"},
        {ButtonKindNextUnconfirmed, true, "Naar het eerstvolgende, nog niet bevestigde, scherm (F3)"},
        {ButtonKindCancel, true, ""},
        {77, false, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, ButtonKindToolTip(c.kind, c.loaded ? KnownMessages : nullptr)) << c.kind;
    }
    EXPECT_FALSE(ButtonKindHasControl(256));
    EXPECT_FALSE(ButtonKindHasControl(32773));
    EXPECT_TRUE(ButtonKindHasControl(ButtonKindCancel));
    EXPECT_EQ(8, ButtonCaptionSlot(ButtonKindConfirm));
    EXPECT_EQ(14, ButtonCaptionSlot(ButtonKindHelpPopup));
    EXPECT_EQ(19, ButtonCaptionSlot(77));
}

TEST(ButtonKindTest, FacesLayPictureAndCaptionByKind) {
    // Caption 60 x 14, picture 20 x 20.
    const struct {
        int kind;
        CButtonFaceLayout expected;
    } cases[] = {
        // Confirm: both centred, the caption wider than the picture.
        {ButtonKindConfirm, {64, 24, 22, 2, 2, 5}},
        // Next: caption left of the picture.
        {ButtonKindNext, {88, 24, 66, 2, 4, 5}},
        // Previous and others: picture left of the caption.
        {ButtonKindPrevious, {88, 24, 2, 2, 26, 5}},
    };
    for (const auto& c : cases) {
        const CButtonFaceLayout face = LayoutButtonFace(c.kind, 60, 14, 20, 20);
        EXPECT_EQ(c.expected.width, face.width) << c.kind;
        EXPECT_EQ(c.expected.height, face.height) << c.kind;
        EXPECT_EQ(c.expected.pictureX, face.pictureX) << c.kind;
        EXPECT_EQ(c.expected.pictureY, face.pictureY) << c.kind;
        EXPECT_EQ(c.expected.textX, face.textX) << c.kind;
        EXPECT_EQ(c.expected.textY, face.textY) << c.kind;
    }
    const CButtonFaceLayout face = LayoutButtonFace(ButtonKindPrevious, 60, 14, 20, 20);
    EXPECT_EQ((CFaceRect{23, 6, 64, 14}), FaceFocusRectangle(face, ButtonFaceFocus, 60, 14, 20, 20));
    EXPECT_EQ((CFaceRect{24, 6, 63, 13}), FaceFocusRectangle(face, ButtonFacePressed, 60, 14, 20, 20));
    EXPECT_EQ((CFaceRect{}), FaceFocusRectangle(face, ButtonFaceHover, 60, 14, 20, 20));
    // Without a caption the rectangle goes round the picture.
    const CButtonFaceLayout bare = LayoutButtonFace(ButtonKindHelp, 0, 0, 20, 20);
    EXPECT_EQ((CFaceRect{2, 2, 20, 20}), FaceFocusRectangle(bare, ButtonFaceHoverFocus, 0, 0, 20, 20));
}

}  // namespace
