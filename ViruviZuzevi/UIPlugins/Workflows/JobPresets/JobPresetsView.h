#pragma once

#include "main/AbstractFeatureView.h"

#include <orvane/framework/Request.h>

/// The Job Presets page: the window of the preset-management console, a sibling plug-in, filling the page.
/// The page tells the console when to load, the user's rights and the unit of the preferences.
class JobPresetsView : public AbstractFeatureView
{
public:
    using AbstractFeatureView::AbstractFeatureView;

    void Initialize() override;
    long Populate() override;
    void PrefChanged() override;
    void CreateDefaultView() override;

    wxWindow* Console() const { return m_console; }

private:
    ZAZE_ReqObj ConsoleRequest() const;
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);

    wxWindow* m_console = nullptr;
    bool m_loaded = false;
};
