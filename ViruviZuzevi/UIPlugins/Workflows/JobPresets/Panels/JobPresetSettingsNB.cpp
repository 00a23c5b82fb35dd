#include "UIPlugins/Workflows/JobPresets/Panels/JobPresetSettingsNB.h"

#include <orvane/appdata/ResourceService.h>

#include <wx/imaglist.h>

namespace
{

constexpr int ImageSize = 20;
constexpr int ImageCapacity = 5;
constexpr int TabMargin = 5;
const wxSize EndSize(5, 24);
const wxSize MiddleSize(24, 24);
const wxSize CapSize(23, 24);
const wxSize StripSize(1024, 29);

wxBitmap Picture(const char* name, const wxWindow& window, const wxSize& size)
{
    return GetBundleResource(name).GetBitmap(window.FromDIP(size));
}

CNTabLook Look(const wxWindow& window, const char* state, const wxColour& text)
{
    const wxString prefix = wxString("preset_tab_") + state;
    CNTabLook look;
    look.left = Picture((prefix + "_left.png").c_str(), window, EndSize);
    look.middle = Picture((prefix + "_middle.png").c_str(), window, MiddleSize);
    look.right = Picture((prefix + "_right.png").c_str(), window, CapSize);
    look.margin = TabMargin;
    look.text = text;
    return look;
}

} // namespace

JobPresetSettingsNB::~JobPresetSettingsNB()
{
    SetImageList(nullptr);
    if (m_images)
        m_images->RemoveAll();
}

void JobPresetSettingsNB::SetCustomInfo()
{
    m_images = std::make_unique<wxImageList>(FromDIP(ImageSize), FromDIP(ImageSize), true, ImageCapacity);
    SetImageList(m_images.get());

    m_customInfo.selected = Look(*this, "selected", *wxBLACK);
    m_customInfo.normal = Look(*this, "unselected", *wxWHITE);
    m_customInfo.hover = m_customInfo.normal;
    m_customInfo.tabHeight = m_customInfo.selected.middle.GetLogicalHeight();
    m_customInfo.background = Picture("preset_tabs_background.png", *this, StripSize);
    DefaultCustomInfo();
}
