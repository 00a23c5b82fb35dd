#pragma once

#include "main/AbstractFeatureView.h"

class VyrPlainButton;

/// The Color Management page: a picture, a sentence and the way into the job-defaults editor, whose colour
/// tab holds the server's colour-management defaults; and a link to the help on colour settings.
class DCColorManagementMsgView : public AbstractFeatureView
{
public:
    DCColorManagementMsgView(enumViewState state, Session* session, wxWindow* parent, int id);

    void Initialize() override;
    long Populate() override;
    void CreateDefaultView() override;

private:
    /// Only a user with the workflow right may set the defaults.
    void UpdateButtonState();
    void OnDefineJobDefaults(wxCommandEvent&);
    void OnHyperLinkClick(wxMouseEvent&);

    VyrPlainButton* m_setDefaults = nullptr;
    bool m_built = false;
};
