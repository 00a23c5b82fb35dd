#pragma once

#include "main/AbstractFeatureView.h"

class ColorProcessFlowView;
class IColorManagementEx;

/// A page that shows the process-flow view of the colour-management bundle and hands it the page's cycle.
/// Without the bundle the page is hidden; without its entry point it is empty.
class DCColorManagementView : public AbstractFeatureView
{
public:
    DCColorManagementView(wxWindow* parent, int id, Session* session, enumViewState state,
                          IColorManagementEx* colors);

    void Initialize() override;
    long Populate() override;
    bool OnLeaving() override;
    void CreateDefaultView() override { Initialize(); }

    /// Goes to "Profiles", "SpotColors" or "Specialty Colors", in any case; other names do nothing.
    void SwitchView(const wxString& page);

    ColorProcessFlowView* ProcessFlowView() const { return m_processFlow; }

private:
    ColorProcessFlowView* m_processFlow = nullptr;
};
