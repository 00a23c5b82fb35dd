/*
 * Supplies the warning row, the two buttons and the OK state to derived dialogs. SetContent()
 * creates the buttons, so it must run before EnableOk().
 */
#include "UIPlugins/Resources/Profiles/Dialogs/ProfileDialog.h"

#include "util/MessageDialog.h"

#include <orvane/ui/QelStaticBitmap.h>
#include <wx/button.h>
#include <wx/sizer.h>

wxSizer* ProfileDialog::BesideWarning(wxSizer* content)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new QelStaticBitmap(this, wxID_ANY, MessagePicture(wxICON_WARNING)),
             wxSizerFlags().Border(wxRIGHT, FromDIP(DialogSpacing::Margin)));
    row->Add(content, wxSizerFlags(1).Expand());
    return row;
}

void ProfileDialog::SetContent(wxSizer* content, const wxString& okLabel)
{
    m_ok = new wxButton(this, wxID_OK, okLabel);
    m_cancel = new wxButton(this, wxID_CANCEL, _("Cancel"));
    LayOutDialog(*this, content, nullptr, {m_ok, m_cancel});
    // OK starts disabled; a derived dialog enables it once there is something to accept.
    EnableOk(false);
}

void ProfileDialog::EnableOk(bool enable)
{
    m_ok->Enable(enable);
    (enable ? m_ok : m_cancel)->SetDefault();
}
