#include "UIPlugins/Resources/Profiles/SidePanels/ProfileDetailsPanel.h"

#include "UIPlugins/Resources/Profiles/SidePanels/SidePanelMetrics.h"
#include "controls/ScrolledContent.h"
#include "util/VyrHelper.h"

#include <orvane/appdata/Themer.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>
#include <map>

namespace
{

constexpr int WrapWidth = 150;
constexpr int SmallestHeight = 100;
constexpr int PixelsPerScrollUnit = 20;

/// Empty for an unknown kind.
wxString TypeName(const wxString& strType)
{
    const std::map<wxString, wxString> names{{ProfileTypeText::RGBSource, _("RGB Source")},
                                             {ProfileTypeText::Simulation, _("Simulation")},
                                             {ProfileTypeText::Output, _("Output")},
                                             {ProfileTypeText::DeviceLink, _("Device Link")},
                                             {ProfileTypeText::GraySource, _("Gray Source")}};
    const auto found = names.find(strType);
    return found == names.end() ? wxString() : found->second;
}

} // namespace

ProfileDetailsPanel::ProfileDetailsPanel(wxWindow* parent)
    : wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxVSCROLL)
{
    const std::array<wxString, FieldCount> captions{
        _("Description:"), _("Label in Driver:"), _("Type:"),     _("Device Class:"), _("Calibration:"),
        _("Version:"),     _("Created:"),         _("Modified:"), _("Copyright:")};

    wxWindow* content = CreateScrolledContent(*this);
    const int gap = FromDIP(SidePanel::Gap);
    auto* grid = new wxFlexGridSizer(2, gap, gap);
    grid->AddGrowableCol(1);
    for (int field = 0; field < FieldCount; ++field)
    {
        Row& row = m_rows[field];
        row.caption = new wxStaticText(content, wxID_ANY, captions[field]);
        row.caption->SetForegroundColour(GetTheme().secondaryText);
        row.value =
            new wxStaticText(content, wxID_ANY, {}, wxDefaultPosition, wxDefaultSize, wxST_ELLIPSIZE_END);
        row.value->SetForegroundColour(GetTheme().text);
        row.value->SetMinSize({FromDIP(WrapWidth), wxDefaultCoord});

        const int above = field == Created ? FromDIP(SidePanel::Margin) : 0;
        grid->Add(row.caption, wxSizerFlags().Right().Border(wxTOP, above));
        grid->Add(row.value, wxSizerFlags().Expand().Border(wxTOP, above));
    }

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(grid, wxSizerFlags().Expand().Border(wxALL, FromDIP(SidePanel::Margin)));
    content->SetSizer(column);
    SetScrollRate(0, PixelsPerScrollUnit);
    SetMinSize({std::max(FromDIP(SidePanel::Width), column->GetMinSize().x), FromDIP(SmallestHeight)});
}

void ProfileDetailsPanel::SetTarvo3Server(bool tarvo3)
{
    m_rows[LabelInDriver].caption->Show(!tarvo3);
    m_rows[LabelInDriver].value->Show(!tarvo3);
    UpdateChildren();
}

void ProfileDetailsPanel::SetAllFields(const stProfile& profile, const wxString& calibrationText,
                                       const wxString& deviceClassText)
{
    SetWrapped(Description, profile.GetDisplayName());
    SetWrapped(LabelInDriver, profile.labelInDriver);
    if (const wxString type = TypeName(profile.strType); !type.empty())
        SetValue(Type, type);
    SetValue(DeviceClass, deviceClassText);
    SetValue(Calibration, calibrationText);
    SetValue(Version, profile.version);
    SetWrapped(Created, profile.created);
    SetWrapped(Modified, profile.modified);
    SetWrapped(Copyright, profile.copyright);
    UpdateChildren();
}

void ProfileDetailsPanel::ClearAllFields()
{
    for (int field = 0; field < FieldCount; ++field)
        SetValue(static_cast<Field>(field), {});
    UpdateChildren();
}

void ProfileDetailsPanel::SetValue(Field field, const wxString& text)
{
    wxStaticText& value = *m_rows[field].value;
    value.SetLabelText(text);
    value.InvalidateBestSize();
    // What does not fit is cut short, and can be read in full under the pointer.
    if (value.GetTextExtent(text).x > FromDIP(WrapWidth))
        value.SetToolTip(text);
    else
        value.UnsetToolTip();
}

void ProfileDetailsPanel::SetWrapped(Field field, const wxString& text)
{
    SetValue(field, VyrHelper::WrapString(text, this, FromDIP(WrapWidth)));
}

void ProfileDetailsPanel::UpdateChildren()
{
    FitInside();
    Layout();
    m_rows.front().value->GetParent()->Layout();
}
