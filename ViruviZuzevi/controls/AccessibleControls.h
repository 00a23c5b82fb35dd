#pragma once

#include <orvane/accessibility/AUTLControlT.h>

#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/radiobut.h>

/// The check box of the plug-in's dialogs and panels.
class AUTLCheckBox : public wxCheckBox
{
public:
    AUTLCheckBox(wxWindow* parent, wxWindowID id, const wxString& label,
                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0)
        : wxCheckBox(parent, id, label, pos, size, style)
    {
    }
};

/// A radio button that answers accessibility queries; made like a wxRadioButton.
class RadioButton : public AUTLRadioButtonT<RadioButton, wxRadioButton>
{
public:
    using AUTLRadioButtonT::AUTLRadioButtonT;
};

/// Made like a wxCheckListBox.
class AUTLCheckListBox : public AUTLCheckListBoxT<AUTLCheckListBox, wxCheckListBox>
{
public:
    using AUTLCheckListBoxT::AUTLCheckListBoxT;
};
