#pragma once

#include <orvane/ui/CNOwnerDrawNotebook.h>

#include <memory>

class wxImageList;

/// The notebook of a job preset's settings: tabs drawn from pictures, a light one for the page shown and
/// accent-coloured ones for the others, on a strip of their own. Create() follows construction.
class JobPresetSettingsNB : public CNOwnerDrawNotebook
{
public:
    JobPresetSettingsNB() = default;
    ~JobPresetSettingsNB() override;

    void SetCustomInfo() override;
    wxSize GetTabPadding() const override { return {TabSpace, TabSpace}; }
    void CustomDrawBorder(wxDC&, const wxRect&) override {}
    wxSize AdjustSize(const wxSize& size) const override { return size; }
    wxSize GetBorderDimensions(wxBorder) const override { return {0, 0}; }
    int GetTabIndent() const override { return TabSpace; }

    /// For the pages' pictures; null before Create().
    wxImageList* GetTabImages() const { return m_images.get(); }

private:
    static constexpr int TabSpace = 5;

    std::unique_ptr<wxImageList> m_images; ///< the notebook uses it without owning it
};
