#include "UIPlugins/Resources/SpotColors/Properties/SpotColorsProfileInfoPanel.h"

#include "util/VyrHelper.h"

#include <orvane/appdata/Themer.h>

#include <wx/sizer.h>
#include <wx/stattext.h>

namespace
{

constexpr int Margin = 8; // around the lines

} // namespace

SpotColorsProfileInfoPanel::SpotColorsProfileInfoPanel(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE)
{
    const Theme& theme = GetTheme();
    SetForegroundColour(theme.text);
    SetBackgroundColour(theme.background);
    const auto make = [this] {
        // Without wxST_NO_AUTORESIZE a new label would resize its control, while here the sizer
        // decides the width and ReArrange fits the text to it.
        return new wxStaticText(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE);
    };
    m_name = make();
    m_name->SetFont(theme.headingFont);
    m_dateAndCount = make();
    m_copyrightText = make();
    m_copyrightText->SetForegroundColour(theme.secondaryText);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_name, wxSizerFlags().Expand().Border(wxTOP | wxLEFT | wxRIGHT, FromDIP(Margin)));
    sizer->Add(m_dateAndCount, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, FromDIP(Margin)));
    sizer->Add(m_copyrightText, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(Margin)));
    SetSizer(sizer);
    Bind(wxEVT_SIZE, &SpotColorsProfileInfoPanel::OnSize, this);
}

void SpotColorsProfileInfoPanel::SetAllValues(const stProfile* group)
{
    if (!group)
    {
        ClearAllValues();
        return;
    }
    const wxString display = group->GetDisplayName();
    // A group without a display name shows its description instead.
    m_groupName = display.empty() ? group->description : display;
    m_copyright = group->copyright;
    m_date = group->modified;
    m_count = wxString::Format("%ld", static_cast<long>(group->colorCount));
    UpdateStrColorsDate();
}

void SpotColorsProfileInfoPanel::ClearAllValues()
{
    m_groupName.clear();
    m_copyright.clear();
    m_name->SetLabel("");
    m_name->UnsetToolTip();
    m_copyrightText->SetLabel("");
    m_copyrightText->UnsetToolTip();
}

void SpotColorsProfileInfoPanel::SetNoOfColors(long count)
{
    m_count = wxString::Format("%ld", count);
    UpdateStrColorsDate();
}

void SpotColorsProfileInfoPanel::SetModificationDate(const wxString& date)
{
    m_date = date;
    UpdateStrColorsDate();
}

// Date and count are also kept apart, since FitDateAndCount puts them on separate lines when the
// joined text is too wide.
void SpotColorsProfileInfoPanel::UpdateStrColorsDate()
{
    m_datePart = wxString::Format(_("Last updated: %s"), m_date);
    m_countPart = wxString::Format(_(" | Number of colors: %s"), m_count);
    m_dateLine = m_datePart + m_countPart;
    ReArrange();
    Layout();
    Refresh();
}

wxString SpotColorsProfileInfoPanel::GetNameLine() const
{
    return m_groupName;
}

wxString SpotColorsProfileInfoPanel::GetDateLine() const
{
    return m_dateLine;
}

int SpotColorsProfileInfoPanel::TextRoom() const
{
    // At 100% scaling, a client width of 300 leaves 300 - 16 = 284 for the text.
    return GetClientSize().x - FromDIP(2 * Margin);
}

wxString SpotColorsProfileInfoPanel::Shorten(const wxString& text, const wxFont& font, bool& cut) const
{
    const int width = TextRoom();
    // Before the panel has a usable size there is no room to measure against, so the whole text
    // stays until the first real size event.
    if (width <= 0 || VyrHelper::GetWidth(this, text, font) <= width)
        return text;
    // The flag is set but not reset here: the caller starts it as false, and two calls in a row
    // can gather into one flag.
    cut = true;
    return VyrHelper::TruncateLongName(text, TruncateType::End, this, width, nullptr, &font);
}

void SpotColorsProfileInfoPanel::ShowLine(wxStaticText& line, const wxString& shown, const wxString& whole,
                                          bool cut)
{
    // Only the label doubles "&"; the tool tip and the measuring use the text as it is.
    const wxString label = wxControl::EscapeMnemonics(shown);
    if (line.GetLabel() != label)
    {
        line.SetLabel(label);
        // The control does not resize itself, so its remembered best size must be dropped or the
        // sizer would keep the old height.
        line.InvalidateBestSize();
    }
    if (cut)
        line.SetToolTip(whole);
    else
        line.UnsetToolTip();
}

void SpotColorsProfileInfoPanel::Fit(wxStaticText& line, const wxString& text, const wxFont& font)
{
    bool cut = false;
    const wxString shown = Shorten(text, font, cut);
    ShowLine(line, shown, text, cut);
}

void SpotColorsProfileInfoPanel::FitDateAndCount()
{
    bool cut = false;
    wxString shown = Shorten(m_dateLine, GetFont(), cut);
    if (cut)
    {
        // Where the line is wider than the panel, the count goes below the date, without the separator that
        // joined them, rather than lose its end.
        cut = false;
        // " | Number of colors: 12" becomes "Number of colors: 12". Trim works in place, hence the
        // copy of the member. Where a translation has no "|", AfterFirst gives nothing and the
        // trimmed text is used below.
        const wxString count = wxString(m_countPart).Trim(false).AfterFirst('|').Trim(false);
        shown = Shorten(m_datePart, GetFont(), cut) + '\n' +
                Shorten(count.empty() ? wxString(m_countPart).Trim(false) : count, GetFont(), cut);
    }
    // Counted before ShowLine replaces the label, to tell afterwards whether the height changed.
    const int lines = m_dateAndCount->GetLabel().Freq('\n');
    ShowLine(*m_dateAndCount, shown, m_dateLine, cut);
    // A line more or less changes the panel's height, which its parent lays out.
    if (m_dateAndCount->GetLabel().Freq('\n') != lines && GetParent())
    {
        InvalidateBestSize();
        GetParent()->Layout();
    }
}

void SpotColorsProfileInfoPanel::ReArrange()
{
    Fit(*m_copyrightText, m_copyright, GetFont());
    Fit(*m_name, m_groupName, m_name->GetFont());
    FitDateAndCount();
}

void SpotColorsProfileInfoPanel::OnSize(wxSizeEvent& event)
{
    event.Skip();
    ReArrange();
    Layout();
    Refresh();
}
