/*
 * Removes the notebook's padding, indent and border by returning zero sizes and drawing nothing,
 * and passes sizes through unchanged, so no space is added around a page.
 */
#pragma once

#include <orvane/ui/CNOwnerDrawNotebook.h>

/// The flat, frameless notebook of the older calibrator's editor.
class PCEditNB : public CNOwnerDrawNotebook
{
public:
    void SetCustomInfo() override;
    wxSize GetTabPadding() const override { return {0, 0}; }
    void CustomDrawBorder(wxDC&, const wxRect&) override {}
    wxSize AdjustSize(const wxSize& size) const override { return size; }
    wxSize GetBorderDimensions(wxBorder) const override { return {0, 0}; }
    int GetTabIndent() const override { return 0; }
};
