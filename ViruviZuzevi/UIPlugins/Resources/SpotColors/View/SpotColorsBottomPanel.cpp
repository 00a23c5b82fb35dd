/*
 * Builds the footer in one of two forms, chosen once in the constructor by whether the suite is
 * installed. With it, a label and the Inspect button go into the sizer, and a click runs the
 * callback that the page gave. Without it, the suite's library is asked for a window of its own,
 * and the footer stays empty if it makes none. The later methods therefore have to work without a
 * button.
 */
#include "UIPlugins/Resources/SpotColors/View/SpotColorsBottomPanel.h"

#include "util/VyrHelper.h"

#include <orvane/appdata/AppsUtils.h>
#include <orvane/appdata/Themer.h>
#include <orvane/managers/ProfilingSuite.h>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <memory>

namespace
{
constexpr int Gap = 10;
} // namespace

SpotColorsBottomPanel::SpotColorsBottomPanel(wxWindow* parent, std::function<void()> inspect)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE),
      m_onInspect(std::move(inspect))
{
    const Theme& footer = GetTheme("FooterView");
    SetBackgroundColour(footer.background);
    SetForegroundColour(footer.text);
    m_sizer = new wxBoxSizer(wxHORIZONTAL);
    // The column belongs to the panel's sizer once it is added, and goes with this scope otherwise.
    auto column = std::make_unique<wxBoxSizer>(wxVERTICAL);
    if (AppsUtils::GetInstance()->IsKVRSInstalled())
    {
        const wxString text = _("Compare gamuts of selected color group to output profile:");
        // Half its width makes the explanation two lines beside the button.
        auto* label =
            new wxStaticText(this, wxID_ANY, VyrHelper::WrapString(text, this, GetTextExtent(text).x / 2));
        label->SetBackgroundColour(footer.background);
        label->SetForegroundColour(footer.text);
        column->Add(label);
        // The sizer takes over the column here; release keeps the unique_ptr from deleting it a
        // second time.
        m_sizer->Add(column.release(),
                     wxSizerFlags().CenterVertical().Border(wxLEFT | wxTOP | wxBOTTOM, FromDIP(Gap)));
        m_sizer->AddSpacer(FromDIP(Gap));
        m_inspect = new wxButton(this, InspectButtonId, _("Inspect..."));
        m_sizer->Add(m_inspect, wxSizerFlags().CenterVertical());
        Bind(wxEVT_BUTTON, &SpotColorsBottomPanel::OnKVRSInspectButton, this, InspectButtonId);
    }
    else
    {
        const wxString text =
            _("The creation and editing of custom profiles can allow for optimized color quality. You are "
              "licensed "
              "to use Halvo Spectaro, a profiling solution especially suited for Halvo servers. For more "
              "information and to download a free copy of this software go to:");
        using Awareness = ProfilingSuite::GetKVRSAwarenessButton;
        // The entry point is looked up by name and may be missing, which leaves the footer without
        // content.
        if (void* entry = AppsUtils::GetInstance()->GetKVRSSymbol("GetKVRSAwarenessButton"))
        {
            wxWindow* made = nullptr;
            // The cast has to match the signature that the library uses, as the compiler cannot
            // check it.
            reinterpret_cast<Awareness*>(entry)(&made, this, text);
            if (made)
            {
                column->Add(made);
                m_sizer->Add(column.release(), wxSizerFlags().CenterVertical().Border(wxALL, FromDIP(Gap)));
            }
        }
    }
    SetSizerAndFit(m_sizer);
}

void SpotColorsBottomPanel::EnableInspectButton(bool enable)
{
    // The button exists only in the form for an installed suite.
    if (m_inspect)
        m_inspect->Enable(enable);
}

void SpotColorsBottomPanel::HideControls()
{
    // Hides the sizer's items, not the panel, which itself remains in the page.
    for (size_t item = 0; item < m_sizer->GetItemCount(); ++item)
        m_sizer->Hide(item);
    Layout();
}

void SpotColorsBottomPanel::OnKVRSInspectButton(wxCommandEvent&)
{
    // Calling an empty std::function would throw.
    if (m_onInspect)
        m_onInspect();
}
