#pragma once

#include <wx/choice.h>

/// A choice that can show its selection as its tooltip, so that an entry too long for it can still be read.
class CustomChoiceBox : public wxChoice
{
public:
    CustomChoiceBox() = default;
    explicit CustomChoiceBox(wxWindow* parent, wxWindowID id = wxID_ANY,
                             const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

    /// The second step after the default constructor.
    void CreateControl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize);
    void EnableTooltip(bool enable) { m_tooltip = enable; }

    void OnInternalIdle() override;

private:
    bool m_tooltip = false;
};
