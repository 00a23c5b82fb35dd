/*
 * Maps a profile kind to a bundled picture and shows it above a separator line. The constructor
 * starts with the picture for None, and SetBitmap() replaces it later, using the press flag as it
 * stands at that moment.
 */
#include "UIPlugins/Resources/Profiles/SidePanels/ProfilePreviewPanel.h"

#include "UIPlugins/Resources/Profiles/SidePanels/SidePanelMetrics.h"

#include <orvane/appdata/ResourceService.h>
#include <orvane/ui/QelStaticBitmap.h>
#include <wx/sizer.h>
#include <wx/statline.h>

namespace
{

// The flag matters for Output alone. A null result means the kind has no picture, and callers must
// test for it before loading a resource.
const char* PictureOf(enumProfileType kind, bool pressQueue)
{
    switch (kind)
    {
    case enumProfileType::None:
        return "profiles_preview.png";
    case enumProfileType::RGBSource:
        return "profile_rgb.png";
    case enumProfileType::CMYKSource:
        return "profile_cmyk.png";
    case enumProfileType::Output:
        return pressQueue ? "profile_output_press.png" : "profile_output.png";
    case enumProfileType::DeviceLink:
        return "profile_devicelink.png";
    case enumProfileType::GraySource:
        return "profile_grayscale.png";
    default:
        return nullptr;
    }
}

} // namespace

ProfilePreviewPanel::ProfilePreviewPanel(wxWindow* parent)
    : wxPanel(parent), m_picture(new QelStaticBitmap(
                           this, wxID_ANY, GetBundleResource(PictureOf(enumProfileType::None, false))))
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_picture, wxSizerFlags().Centre().Border(wxTOP, FromDIP(SidePanel::Gap)));
    // Only the height is fixed, at 1; Expand() stretches the line to the panel's width less the
    // margins.
    column->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxSize(wxDefaultCoord, 1)),
                wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxTOP, FromDIP(SidePanel::Margin)));
    SetSizer(column);
}

void ProfilePreviewPanel::SetBitmap(enumProfileType kind)
{
    if (const char* picture = PictureOf(kind, m_pressQueue))
        m_picture->SetBitmap(GetBundleResource(picture));
}
