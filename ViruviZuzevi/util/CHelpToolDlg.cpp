#include "util/CHelpToolDlg.h"

#include "controls/DialogLayout.h"
#include "util/ContextualHelp.h"
#include "util/LocaleUtils.h"
#include "util/Modal.h"

#include <orvane/appdata/Themer.h>

#include <wx/button.h>
#include <wx/filefn.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace
{

constexpr const char* AlternateHTMLHelpFile = "Welcome.html";
constexpr const char* kStrHTMLFileExt = ".html";
constexpr int FieldId = 123;
constexpr int FieldWidth = 450;

wxString WithExtension(const wxString& name)
{
    return name.Contains(kStrHTMLFileExt) ? name : name + kStrHTMLFileExt;
}

bool IsEnter(const wxKeyEvent& event)
{
    return event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER;
}

} // namespace

HelpToolTextCtrl::HelpToolTextCtrl(wxWindow* parent, const wxString& text)
    : wxTextCtrl(parent, FieldId, text, wxDefaultPosition, {parent->FromDIP(FieldWidth), wxDefaultCoord},
                 wxTE_READONLY)
{
    Bind(wxEVT_CHAR_HOOK, &HelpToolTextCtrl::OnKey, this);
}

void HelpToolTextCtrl::OnKey(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if (event.CmdDown() && key == 'C')
        Copy();
    else if (event.CmdDown() && key == 'A')
        SelectAll();
    else if (key == WXK_ESCAPE)
        QueueButton(wxID_CANCEL);
    else if (IsEnter(event))
        QueueButton(wxID_OK);
    else if (key == WXK_TAB)
        event.Skip();
}

void HelpToolTextCtrl::QueueButton(int id)
{
    wxCommandEvent press(wxEVT_BUTTON, id);
    press.SetInt(id);
    press.SetEventObject(GetParent());
    GetEventHandler()->AddPendingEvent(press);
}

CHelpToolDlg::CHelpToolDlg(const wxString& folder, const wxString& module, const wxString& topic,
                           wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                           const wxSize& size, long style)
    : QelCommonDlg(parent, id, title, pos, size, style), m_module(module), m_topicFile(WithExtension(topic)),
      m_folder(folder)
{
    m_folder.Replace("/en/", '/' + GetLangFolderName(folder) + '/');
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS | wxDIALOG_EX_CONTEXTHELP);
    CreateControls();
    Centre();
    Bind(wxEVT_CHAR_HOOK, &CHelpToolDlg::OnKey, this);
}

wxString CHelpToolDlg::GetRelativePath(const wxString& name) const
{
    return m_folder + '/' + WithExtension(name);
}

void CHelpToolDlg::CreateControls()
{
    auto* heading = new wxStaticText(this, wxID_STATIC, _("Help file information"));
    heading->SetFont(GetTheme("Dialog").headingFont);

    auto* grid = new wxFlexGridSizer(3, FromDIP(wxSize(DialogSpacing::Gap, DialogSpacing::Gap)));
    grid->AddGrowableCol(1);
    AddFileRow(*grid, _("Preferred:"), m_topicFile);
    AddFileRow(*grid, _("Alternate:"), AlternateHTMLHelpFile);
    AddRow(*grid, _("       Path:"), GetRelativePath(m_topicFile));

    auto* ok = new wxButton(this, wxID_OK, _("&OK"));
    ok->SetDefault();
    ok->SetFocus();

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(heading, wxSizerFlags().Border(wxBOTTOM, FromDIP(DialogSpacing::Margin)));
    column->Add(grid, wxSizerFlags().Expand());
    LayOutDialog(*this, column, nullptr, {ok});
}

void CHelpToolDlg::AddRow(wxFlexGridSizer& grid, const wxString& label, const wxString& text)
{
    grid.Add(new wxStaticText(this, wxID_STATIC, label), wxSizerFlags().Right().CentreVertical());
    grid.Add(new HelpToolTextCtrl(this, text), wxSizerFlags().Expand());
}

void CHelpToolDlg::AddFileRow(wxFlexGridSizer& grid, const wxString& label, const wxString& file)
{
    AddRow(grid, label, file.AfterLast('/'));

    const bool exists = wxFileExists(GetRelativePath(file));
    auto* status = new wxStaticText(this, wxID_STATIC, exists ? _("Found!") : _("Not Found!"));
    status->SetForegroundColour(exists ? GetTheme("Dialog").text : GetTheme("Dialog").alertText);
    grid.Add(status, wxSizerFlags().Right().CentreVertical());
}

void CHelpToolDlg::OnKey(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_ESCAPE)
        EndDialog(wxID_CANCEL);
    else if (IsEnter(event) && FindWindow(wxID_OK)->IsEnabled())
        EndDialog(wxID_OK);
    else
        event.Skip();
}

wxString HelpToolTitle()
{
    return _("Qel Contextual Help Tool");
}

void ShowHelpTool(const wxString& page, const wxString& title)
{
    CHelpToolDlg dialog(ContextualHelp::Instance().GetDocLocation(), _("Help Tool Dialog"), page, nullptr,
                        wxID_ANY, title);
    RunModal(dialog);
}
