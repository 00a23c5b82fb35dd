/*
 * Assembles the curve editor dialog from the steps of its base class. The editor has to be created
 * before LayOut(), which searches the dialog's children for plots to shrink on a short screen.
 */
#include "UIPlugins/Resources/Profiles/ColorEdit/ColorEditDialog.h"

#include "UIPlugins/Resources/Profiles/ColorEdit/ColorEditor.h"

ColorEditDialog::ColorEditDialog(ProfilesScrollPanel* parent, wxWindowID id, const wxString& title,
                                 ProfilesManager* manager, enumProfileType type, stProfile* profile,
                                 const wxPoint& pos, const wxSize& size, long style)
    : ColorEditDialogBase(parent, id, title, manager, type, profile, pos, size, style)
{
    auto* content = new wxBoxSizer(wxVERTICAL);
    content->Add(CreateEditor(this), wxSizerFlags(1).Expand());
    LayOut(content, manager->IsTestPrintSupported());
}
