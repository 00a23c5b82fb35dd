#pragma once

#include <orvane/ui/Text.h>

#include <wx/bmpbuttn.h>

#include <memory>

/// Where a long name is cut.
enum class TruncateType
{
    End,             ///< "A long na..."
    BeforeExtension, ///< "A long n....icc": the last three characters stay
    Middle           ///< "A lon...e.icc"
};

/// The parts of a button's picture, in the button's coordinates.
struct BtnComponentRect
{
    wxRect text;
    wxRect icon;
};

/// Fitting texts into a width in pixels, and formatting. What measures text is for the interface thread.
class VyrHelper
{
public:
    static constexpr int AnyHeight = -1;

    VyrHelper() = delete;

    static int GetWidth(const wxWindow* window, const wxString& text);
    static int GetWidth(const wxWindow* window, const wxString& text, const wxFont& font);

    /// The text or a shortened form that is narrower than `width`; empty when not even the dots fit.
    /// It is measured through `window`, in `font` if one is given, or without a window through `dc`.
    static wxString TruncateLongName(const wxString& text, TruncateType type, const wxWindow* window,
                                     int width, const wxDC* dc = nullptr, const wxFont* font = nullptr);

    /// Breaks lines between words; between characters in Chinese and Japanese, or when a word is too wide.
    static wxString WrapString(const wxString& text, const wxWindow* window, int width);
    /// Breaks lines between characters. Lines below `maxHeight` are dropped.
    static wxString WrapLongName(const wxString& text, const wxWindow* window, int width,
                                 int maxHeight = AnyHeight);
    /// Like WrapLongName(), but a run of ASCII letters is never split.
    static wxString WrapStringAscii(const wxString& text, const wxWindow* window, int width,
                                    int maxHeight = AnyHeight);
    /// Breaks one paragraph between words, and inside a word that is too wide.
    static wxString WrapStringEx(const wxString& text, const wxWindow* window, int width, const wxFont& font);
    /// Wraps each paragraph and cuts it to three lines, or to two in a text of many paragraphs.
    static wxString WrapLongNameWithNewLine(const wxString& text, const wxWindow* window, int width,
                                            const wxFont& font);
    /// Appends the first `maxLines` lines, ending in dots, to `output`; nothing if the text has no more.
    static void TruncateUptoMaxLine(const wxString& text, int maxLines, wxString& output);

    /// Gives the button pictures of the text, in the window's font.
    static void AssignBitmaps(const wxString& text, const wxWindow* window, wxBitmapButton* button);
    /// The same with an icon after the text.
    static void AssignBitmaps(const wxBitmap& icon, const wxString& text, const wxWindow* window,
                              wxBitmapButton* button);
    /// The same with the icon on either side; `secondIcon` shows while the button is pressed or disabled.
    static void BitmapsButton(const wxBitmap& icon, const wxBitmap& secondIcon, const wxString& text,
                              wxWindow* window, wxBitmapButton* button, BtnComponentRect& parts,
                              bool iconFirst, bool useThemeFont);

    /// The text's bytes and a NUL; only the NUL when it cannot be converted.
    static std::unique_ptr<char[]> MakeCharBufferWithConv(const wxString& text, const wxMBConv& converter);
    /// "1.5", "2", "0.25", with the locale's separator.
    static wxString FormatFloatUpToTwoDigits(float value);
    /// Whether the locale writes a decimal comma.
    static bool GetDecimalFormat();
    /// "2024-05-17T09:30:00+02:00" as a local date and time. False, with an empty result, for anything else.
    static bool GetLocalTimeFromJDFTime(const wxString& time, wxString& local);
    /// Converts *from* points: "72" gives "1.00in".
    static wxString ConvertToPoints(const wxString& points, UNITS units);
    /// "Tray 1: Upper(Plain; 80 gsm; A4)". A `sizeKind` of "Custom Paper" shows `customSize`, in points.
    static wxString FormatPaperSourceInfo(const wxString& sizeName, const wxString& sizeKind,
                                          const wxString& unitName, const wxSize& customSize,
                                          const wxString& media, const wxString& secondMedia,
                                          const wxString& thirdMedia, const wxString& trayName,
                                          const wxString& trayDetail);

    /// Whether a file can really be made in the folder.
    static bool VyrIsDirWritable(const wxString& folder);
    /// Writes the preflight application's parameter file and gives its path; empty when that fails.
    /// The file's name is fixed, so pass a private folder.
    static wxString BuildParamFile(const wxString& folder, const wxString& text);
};
