#include "UIPlugins/Resources/SpotColors/Properties/SpotColorsProfileInfoPanel.h"

#include "util/VyrHelper.h"

#include <orvane/appdata/Themer.h>

#include <wx/sizer.h>
#include <wx/stattext.h>

SpotColorsProfileInfoPanel::SpotColorsProfileInfoPanel(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE)
{
    const Theme& theme = GetTheme();
    SetForegroundColour(theme.text);
    SetBackgroundColour(theme.background);
    const auto make = [this] {
        return new wxStaticText(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE);
    };
    m_name = make();
    m_name->SetFont(theme.headingFont);
    m_dateAndCount = make();
    m_copyrightText = make();
    m_copyrightText->SetForegroundColour(theme.secondaryText);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_name, wxSizerFlags().Expand().Border(wxTOP | wxLEFT | wxRIGHT, FromDIP(8)));
    sizer->Add(m_dateAndCount, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, FromDIP(8)));
    sizer->Add(m_copyrightText, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(8)));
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

void SpotColorsProfileInfoPanel::UpdateStrColorsDate()
{
    m_dateLine = wxString::Format(_("Last updated: %s"), m_date) +
                 wxString::Format(_(" | Number of colors: %s"), m_count);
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

void SpotColorsProfileInfoPanel::Fit(wxStaticText& line, const wxString& text, const wxFont& font)
{
    const int width = GetClientSize().x - FromDIP(16);
    const bool cut = width > 0 && VyrHelper::GetWidth(this, text, font) > width;
    const wxString shown =
        cut ? VyrHelper::TruncateLongName(text, TruncateType::End, this, width, nullptr, &font) : text;
    // Only the label doubles "&"; the tool tip and the measuring use the name as it is.
    line.SetLabel(wxControl::EscapeMnemonics(shown));
    if (cut)
        line.SetToolTip(text);
    else
        line.UnsetToolTip();
}

void SpotColorsProfileInfoPanel::ReArrange()
{
    Fit(*m_copyrightText, m_copyright, GetFont());
    Fit(*m_name, m_groupName, m_name->GetFont());
    Fit(*m_dateAndCount, m_dateLine, GetFont());
}

void SpotColorsProfileInfoPanel::OnSize(wxSizeEvent& event)
{
    event.Skip();
    ReArrange();
    Layout();
    Refresh();
}
