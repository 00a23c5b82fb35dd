// The paper catalogue: its page, and the same list as a dialog.

#include "RecordListView.h"
#include "RecordPages.h"

#include <orvane/framework/DataSource.h>
#include <orvane/ui/ScreenFit.h>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/translation.h>

namespace
{

constexpr int Margin = 16;
/// The device center's id for the dialogs of the first level, which it ends when the server goes.
constexpr int FirstLevelDialogId = 4038;

wxString CatalogName(const ZAZE_DataSource& source)
{
    if (source.HasCapability(Capability::SubstrateCatalog))
        return wxTRANSLATE("Substrate Catalog");
    if (source.HasCapability(Capability::MediaCatalog))
        return wxTRANSLATE("Media Catalog");
    return "Paper Catalog";
}

const SiblingPage Page{"PAPERCATALOG_", 4019, ManagerId::PaperCatalog, CatalogName};

class CatalogDialog : public wxDialog
{
public:
    CatalogDialog(wxWindow* parent, int id, Session* session)
        : wxDialog(parent, id, wxString::Format(_("Paper Catalog of %s"), CurrentServerName()),
                   wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
    {
        auto* view = new RecordListView(ViewState::ReadOnly, session, this, Page.subTab);
        view->Initialize();
        view->QueueInitializeManager();
        view->SetMinSize(FromDIP(wxSize(840, 320)));

        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(view, wxSizerFlags(1).Expand());
        sizer->Add(new wxStaticLine(this), wxSizerFlags().Expand());
        auto* close = new wxButton(this, wxID_CANCEL, _("Close"));
        sizer->Add(close, wxSizerFlags().Right().Border(wxALL, FromDIP(Margin)));
        SetSizerAndFit(sizer);
        // The list scrolls: on a small screen it takes what the screen leaves.
        FitToScreen(*this, *view);
        CentreOnParent();
        // The list is disabled while it loads and cannot hold the focus then. Without a focus the dialog
        // would not see the keys, Escape among them.
        close->SetFocus();
    }

    int ShowModal() override
    {
        NoteModalDialog(true);
        const int result = wxDialog::ShowModal();
        NoteModalDialog(false);
        return result;
    }
};

/// The dialog is the caller's to run and destroy.
long AnswerWithDialog(ZAZE_ReqObj& request, wxWindow* parent, long id)
{
    auto* session = request.Input<Session*>("Session");
    if (!session)
        return ZAZE_ReqObj::Failed;
    wxDialog* dialog =
        new CatalogDialog(parent, id != 0 ? static_cast<int>(id) : FirstLevelDialogId, session);
    return request.SetOutputParam("Dlg", dialog);
}

long CreateDialog(ZAZE_ReqObj& request)
{
    return AnswerWithDialog(request, request.Input<wxWindow*>("Parent"), FirstLevelDialogId);
}

long CreateDialogForTray(ZAZE_ReqObj& request)
{
    return AnswerWithDialog(request, request.Input<wxWindow*>("ParentHandle"),
                            request.Input<long>("DialogID"));
}

long IsManageEnabled(ZAZE_ReqObj& request)
{
    const auto* session = request.Input<Session*>("Session");
    const ServerFeatureList* server = session ? session->GetServerFeatureList() : nullptr;
    return request.SetOutputParam("retValue", server && server->IsPaperCatalogSupported() &&
                                                  server->GetUserLevel() == UserLevel::Administrator);
}

} // namespace

extern "C" long APF_Plugin_Initialize(ZAZE_PluginInfo* info, PLUGINMEMBLOCK*)
{
    RegisterPageRequests(*info, Page);
    RegisterHandler<CreateDialog>(*info, "PAPERCATALOGDLG_Create");
    RegisterHandler<CreateDialogForTray>(*info, "PAPERCATALOG_AddNewPCEntry");
    RegisterHandler<CreateDialogForTray>(*info, "PAPERCATALOG_ManageMedia");
    RegisterHandler<IsManageEnabled>(*info, "PAPERCATALOG_IsManageEnabled");
    return 0;
}
