#pragma once

#include <orvane/ui/CNOwnerDrawNotebook.h>

#include <wx/imaglist.h>

#include <memory>

/// The host's notebook without a border, and with a little room around its tabs.
class BorderlessNotebook : public CNOwnerDrawNotebook
{
public:
    wxSize GetTabPadding() const override { return FromDIP(wxSize(TabRoom, TabRoom)); }
    int GetTabIndent() const override { return FromDIP(TabRoom); }
    void CustomDrawBorder(wxDC&, const wxRect&) override {}
    wxSize AdjustSize(const wxSize& size) const override { return size; }
    wxSize GetBorderDimensions(wxBorder) const override { return {0, 0}; }

private:
    static constexpr int TabRoom = 5;
};

/// A notebook with the main tabs' icons: a page's image is its tab's id less MainTab::General.
class CViruviZuzeviNB : public BorderlessNotebook
{
public:
    void SetCustomInfo() override;
};

/// A notebook whose tabs are centred pills.
class CCategoryNB : public BorderlessNotebook
{
public:
    void SetCustomInfo() override;
    /// Takes the list over. The pills show no images, so the base never sees it.
    void SetImageList(wxImageList* images) override { m_images.reset(images); }

private:
    std::unique_ptr<wxImageList> m_images;
};
