/*
 * Makes text fit a pixel width, either by cutting characters out and putting dots in their place
 * or by breaking it into lines. Cutting splits a name in two parts once and then measures
 * candidates built from them. Breaking either feeds characters and words to a collector, which
 * also watches a height limit, or measures whole words and places the line feeds itself. Breaking
 * at spaces falls back to breaking at characters when a word alone is wider than a line.
 */
#include "util/VyrHelper.h"

#include "util/LocaleUtils.h"

#include <wx/tokenzr.h>

#include <algorithm>
#include <ranges>

namespace
{

constexpr size_t ExtensionLength = 3;
constexpr size_t EllipsisLength = 3;

/// A name split where it will be cut.
class CutName
{
public:
    CutName(const wxString& text, TruncateType type) : m_type(type)
    {
        // The head is the part that loses characters from its end. Middle splits 7 characters into
        // 3 and 4; BeforeExtension splits "picture.png" into "picture." and "png"; otherwise the
        // head is the whole text and the tail is empty.
        size_t headLength = text.length();
        if (type == TruncateType::Middle)
            headLength /= 2;
        else if (type == TruncateType::BeforeExtension && headLength >= ExtensionLength)
            headLength -= ExtensionLength;
        m_head = text.Left(headLength);
        m_tail = text.Mid(headLength);
    }

    // At least 1, so that a single character split in the middle, whose head is empty, still has
    // one cut to try.
    int LongestCut() const { return std::max(static_cast<int>(m_head.length()), 1); }

    wxString ShortenedBy(size_t count) const
    {
        // Lengths are unsigned, so the count is capped to keep the subtraction from wrapping
        // round.
        const wxString head = m_head.Left(m_head.length() - std::min(count, m_head.length()));
        // The fourth dot stands for the one before the extension, which the head loses with the
        // first cut: a count of 3 turns "picture.png" into "pictu....png".
        if (m_type == TruncateType::BeforeExtension)
            return head + "...." + m_tail;
        // A middle cut takes the count from both sides of the gap: "abcdefgh" shortened by 1
        // becomes "abc...fgh".
        return head + "..." + m_tail.Mid(count);
    }

private:
    TruncateType m_type;
    wxString m_head;
    wxString m_tail;
};

/// Gathers lines that end before they reach a width, as long as they stay within a height.
class LineFiller
{
public:
    LineFiller(const wxWindow& window, int width, int maxHeight)
        : m_window(window), m_width(width), m_maxHeight(maxHeight)
    {
    }

    /// When the line overflows, its last `carried` characters begin the next one. One always stays behind.
    void AddCharacter(wxUniChar character, size_t carried = 1)
    {
        m_line += character;
        const wxSize extent = m_window.GetTextExtent(m_line);
        // A lone character stays even if it is too wide, since a line must hold something for the
        // text to advance.
        if (extent.x < m_width || m_line.length() == 1)
            return;

        const size_t kept = m_line.length() - std::min(carried, m_line.length() - 1);
        m_text += m_line.Left(kept);
        m_line.erase(0, kept);
        CountLine(extent.y);
        if (!m_isFull)
            m_text += '\n';
    }

    void AddWord(const wxString& word)
    {
        if (const wxSize extent = m_window.GetTextExtent(m_line + word); extent.x >= m_width)
        {
            m_text += m_line + '\n';
            m_line.clear();
            CountLine(extent.y);
        }
        m_line += word;
    }

    bool IsFull() const { return m_isFull; }
    // Once full, the pending line is the one that did not fit, so it is left out.
    wxString Text() const { return m_isFull ? m_text : m_text + m_line; }

private:
    void CountLine(int lineHeight)
    {
        ++m_lineCount;
        m_isFull = m_maxHeight != VyrHelper::AnyHeight && lineHeight * m_lineCount > m_maxHeight;
    }

    const wxWindow& m_window;
    int m_width;
    int m_maxHeight;
    wxString m_text;
    wxString m_line;
    int m_lineCount = 1;
    bool m_isFull = false;
};

bool IsAsciiLetter(wxUniChar character)
{
    return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z');
}

/// These may not stand alone on a line.
bool IsIdeographicStop(wxUniChar character)
{
    return character == L'\u3001' || character == L'\u3002';
}

/// The full stops and quotes among the last two characters.
wxString ClosingMarks(const wxString& text)
{
    wxString marks;
    for (const wxUniChar character : text.Right(2))
    {
        if (character == '.' || character == '"')
            marks += character;
    }
    return marks;
}

} // namespace

int VyrHelper::GetWidth(const wxWindow* window, const wxString& text)
{
    return window->GetTextExtent(text).x;
}

int VyrHelper::GetWidth(const wxWindow* window, const wxString& text, const wxFont& font)
{
    int width = 0;
    // A null font pointer makes the window measure with its own font.
    window->GetTextExtent(text, &width, nullptr, nullptr, nullptr, font.IsOk() ? &font : nullptr);
    return width;
}

wxString VyrHelper::TruncateLongName(const wxString& text, TruncateType type, const wxWindow* window,
                                     int width, const wxDC* dc, const wxFont* font)
{
    const auto isTooWide = [&](const wxString& candidate) {
        if (window)
            return GetWidth(window, candidate, font ? *font : wxNullFont) >= width;
        // The font plays no part here: the device context measures with the one it has. With
        // neither window nor context the text counts as 0 wide.
        return (dc ? dc->GetTextExtent(candidate).x : 0) >= width;
    };
    if (text.empty() || !isTooWide(text))
        return text;

    // Each further character that goes makes the text narrower, so the shortest cut is found by halving.
    const CutName name(text, type);
    const auto cuts = std::views::iota(1, name.LongestCut() + 1);
    const auto cut =
        std::ranges::partition_point(cuts, [&](int count) { return isTooWide(name.ShortenedBy(count)); });
    // If even the longest cut is too wide, the result is empty.
    return cut != cuts.end() ? name.ShortenedBy(*cut) : wxString();
}

wxString VyrHelper::WrapString(const wxString& text, const wxWindow* window, int width)
{
    // A width too small for two narrow characters would give no useful lines, so the text stays
    // whole.
    if (text.empty() || GetWidth(window, "|_") > width)
        return text;

    if (!text.Contains(" ") || IsZhOrJa())
        return WrapLongName(text, window, width);
    if (GetWidth(window, text) <= width)
        return text;

    // Spaces are replaced one for one by line feeds, so positions in the text hold for the copy
    // too.
    wxString wrapped = text;
    size_t lineStart = 0;
    size_t wordStart = 0;
    while (wordStart <= text.length())
    {
        // The last word has no space after it; the minimum turns "not found" into the end of the
        // text.
        const size_t wordEnd = std::min(text.find(' ', wordStart), text.length());
        if (GetWidth(window, text.substr(lineStart, wordEnd - lineStart)) <= width)
        {
            wordStart = wordEnd + 1;
            continue;
        }
        // The word has a line to itself and still does not fit, so the breaks made so far are
        // dropped and the whole text is broken by characters.
        if (wordStart == lineStart)
            return WrapLongName(text, window, width);
        // With room for five characters, "aa bb cc" overflows at "cc", and the space at index 5
        // becomes the line feed. The same word is then measured again on its new line.
        wrapped[wordStart - 1] = '\n';
        lineStart = wordStart;
    }
    return wrapped;
}

wxString VyrHelper::WrapLongName(const wxString& text, const wxWindow* window, int width, int maxHeight)
{
    if (text.empty() || GetWidth(window, text) <= width)
        return text;

    LineFiller lines(*window, width, maxHeight);
    // A stop that ends the text takes the character before it along if it overflows.
    for (size_t i = 0; i < text.length() && !lines.IsFull(); ++i)
        lines.AddCharacter(text[i], i + 1 == text.length() && IsIdeographicStop(text[i]) ? 2 : 1);
    return lines.Text();
}

wxString VyrHelper::WrapStringAscii(const wxString& text, const wxWindow* window, int width, int maxHeight)
{
    if (text.empty() || GetWidth(window, text) <= width)
        return text;

    LineFiller lines(*window, width, maxHeight);
    for (auto next = text.begin(); next != text.end() && !lines.IsFull();)
    {
        // Runs of ASCII letters stay together; digits, spaces and other characters go in singly,
        // so a line may break at them.
        const auto wordEnd = std::find_if_not(next, text.end(), IsAsciiLetter);
        if (wordEnd == next)
        {
            lines.AddCharacter(*next++);
            continue;
        }
        lines.AddWord(wxString(next, wordEnd));
        next = wordEnd;
    }
    return lines.Text();
}

wxString VyrHelper::WrapStringEx(const wxString& text, const wxWindow* window, int width, const wxFont& font)
{
    wxString wrapped;
    wxString line;
    const auto endLine = [&] {
        // Empty lines are skipped, so ending a line before it holds text does no harm.
        if (!wrapped.empty() && !line.empty())
            wrapped += '\n';
        wrapped += line;
        line.clear();
    };

    for (const wxString& word : wxStringTokenize(text, " ", wxTOKEN_STRTOK))
    {
        const bool wordFits = GetWidth(window, word, font) <= width;
        if (wordFits && GetWidth(window, line + ' ' + word, font) > width)
            endLine();
        if (!line.empty())
            line += ' ';

        for (const wxUniChar character : word)
        {
            // A word wider than a line starts on the current one and is split wherever the next
            // character would reach the width.
            if (!wordFits && GetWidth(window, line + character, font) >= width)
                endLine();
            line += character;
        }
    }
    endLine();
    return wrapped;
}

wxString VyrHelper::WrapLongNameWithNewLine(const wxString& text, const wxWindow* window, int width,
                                            const wxFont& font)
{
    constexpr int FewLineFeeds = 4;
    // Five line feeds or more leave each paragraph two lines, fewer leave it three.
    const int maxLines = text.Freq('\n') > FewLineFeeds ? 2 : 3;

    wxString result;
    for (const wxString& paragraph : wxStringTokenize(text, "\n", wxTOKEN_RET_EMPTY))
    {
        const wxString wrapped = WrapStringEx(paragraph, window, width, font);
        // Three line feeds mean four lines, hence the comparison with "at least".
        if (wrapped.Freq('\n') >= maxLines)
            TruncateUptoMaxLine(wrapped, maxLines, result);
        else
            result += wrapped;
        result += '\n';
    }
    return result;
}

void VyrHelper::TruncateUptoMaxLine(const wxString& text, int maxLines, wxString& output)
{
    if (maxLines < 1 || text.Freq('\n') < maxLines)
        return;

    const wxArrayString lines = wxStringTokenize(text, "\n", wxTOKEN_RET_EMPTY_ALL);
    for (int i = 0; i < maxLines - 1; ++i)
        output += lines[i] + '\n';

    const wxString marks = ClosingMarks(text);
    wxString last = lines[maxLines - 1];
    // The dots and closing marks take the place of as many characters: before a text's final ."
    // the line "one two th" becomes "one t...".". A line too short for that keeps its characters.
    if (const size_t lost = EllipsisLength + marks.length(); last.length() >= lost)
        last.RemoveLast(lost);
    output += last + "..." + marks;
}
