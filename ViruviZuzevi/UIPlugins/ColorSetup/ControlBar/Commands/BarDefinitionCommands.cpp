/*
 * Runs the three commands that fill in a control bar's record by dialog. Each one prepares a
 * record, shows it in the dialog for the server's kind, and on OK stages the entered record with
 * the manager before the page saves it. Both steps answer with a `Saved` value, which decides
 * whether the dialog can be tried again. A refused step leaves nothing pending, so that a second
 * OK starts afresh.
 */
#include "UIPlugins/ColorSetup/ControlBar/Commands/BarDefinitionCommands.h"

#include "UIPlugins/ColorSetup/ControlBar/Dialogs/LegacyControlBarDefinitionDialog.h"
#include "UIPlugins/ColorSetup/ControlBar/Dialogs/NormalControlBarDefinitionDialog.h"
#include "UIPlugins/ColorSetup/ControlBar/Rules/BarRules.h"
#include "util/Modal.h"
#include "util/OutsideFile.h"
#include "util/Refusal.h"

#include <functional>

namespace
{

const wxPoint DialogPlace(500, 100);

wxString Caption()
{
    return _("Control Bar");
}

// The deleter of the dialog's unique_ptr. wxWidgets wants top-level windows ended with Destroy(),
// which lets events still pending for them run out, and not with a plain delete.
void DestroyDialog(ControlBarDefinitionDialog* dialog)
{
    dialog->Destroy();
}

/// Hands the bar of that name to the manager off the interface thread, as it reads a new EPS file, and tells
/// the operator when it was not taken. A bar that another operator changed or deleted meanwhile cannot be
/// taken from this dialog at all: the page shows the server's bars again.
Saved Stage(BarRows& rows, const wxString& name, const wxString& epsPath, const std::function<long()>& call)
{
    // The lambda writes `status` by reference and it is read on the next line, so the call must
    // have ended when RunOffTheInterfaceThread returns.
    long status = 0;
    RunOffTheInterfaceThread([&] { status = call(); });
    if (status == 0)
        return Saved::Yes;
    // Asked before the file failures, because this refusal is final: it reloads the page and
    // answers `Never`, where the others answer `Refused` and leave the entries to be corrected.
    if (const wxString refusal = OtherOperatorsRefusal(status, rows.Manager().GetLocalizedBarName(name));
        !refusal.empty())
    {
        ShowError(&rows.Window(), refusal, Caption());
        rows.Reload();
        return Saved::Never;
    }
    const auto unreadable = UnreadableFileOf(status);
    ShowError(&rows.Window(),
              unreadable ? DescribeReadFailure(*unreadable, epsPath.utf8_string(), LargestEpsFile)
                         : _("The control bar could not be saved."),
              Caption());
    return Saved::Refused;
}

/// Runs the definition dialog, whose OK hands the bar to `stage` (which tells of a refusal) and saves it. A
/// refusal keeps the dialog open with what was entered, and nothing of it staged.
void RunDefinitionDialog(BarRows& rows, ControlBarDefinitionDialog& dialog,
                         const std::function<Saved(BarDetails&)>& stage)
{
    // The lambda runs at each OK, so the record is read from the dialog anew every time. When
    // staging fails, its answer goes straight back without a save, as the operator has been told
    // by then.
    RunModalSaving(dialog, [&] {
        BarDetails details;
        dialog.GetBarDetails(details);
        if (const Saved staged = stage(details); staged != Saved::Yes)
            return staged;
        const Saved saved = rows.Save(wxString::Format(_("The control bar '%s' could not be saved."), details.m_name));
        // The bar is already staged at this point. Reloading drops it, or the next OK would stage
        // it a second time. `Never` needs no reload here, because the page's Save has then shown
        // the server's bars again itself.
        if (saved == Saved::Refused)
            rows.Reload();
        return saved;
    });
}

} // namespace

std::unique_ptr<ControlBarDefinitionDialog, void (*)(ControlBarDefinitionDialog*)>
BarDefinitionCommands::CreateBarDefDialog(const BarDetails& details)
{
    const wxString title = _("Control Bar Definition");
    ControlBarDefinitionDialog* dialog = nullptr;
    if (m_rows.IsLegacyServer())
        dialog = new LegacyControlBarDefinitionDialog(&m_rows.Window(), DialogId, title);
    else
        dialog = new NormalControlBarDefinitionDialog(&m_rows.Window(), DialogId, title);
    // Only the position is fixed; -1 with wxSIZE_AUTO leaves width and height to the dialog's
    // default.
    dialog->SetSize(DialogPlace.x, DialogPlace.y, -1, -1, wxSIZE_AUTO);
    dialog->SetManager(&m_rows.Manager());
    dialog->SetBarDetails(details);
    return {dialog, DestroyDialog};
}

bool BarDefinitionCommands::ReadSelected(wxString& name, BarDetails& details, const wxString& notDone, bool withEps)
{
    // With no bar or several selected the command ends without a message.
    const wxArrayString names = m_rows.SelectedBars();
    if (names.size() != 1)
        return false;
    name = names[0];
    // Three outcomes: empty when the server refused, which the operator has been told; false when
    // the manager fails or hands back a record without a name; true when the record can be used.
    const auto read = AnswerUnlessRefused(&m_rows.Window(), notDone, Caption(), [&] {
        return m_rows.Manager().GetBarInfo(name, details) == 0 && !details.m_name.empty();
    });
    if (!read)
        return false;
    if (!*read)
    {
        ShowError(&m_rows.Window(), _("The control bar could not be read."), Caption());
        return false;
    }
    // Only a custom bar has an EPS file of its own to fetch; for the other types the record is
    // complete.
    if (!withEps || details.m_epsInfo.m_type != BarKey::Custom)
        return true;
    return AnswerUnlessRefused(&m_rows.Window(), notDone, Caption(), [&] { return DownloadOwnEps(name, details); })
        .value_or(false);
}

bool BarDefinitionCommands::DownloadOwnEps(const wxString& name, BarDetails& details)
{
    wxString path;
    // Success without a path counts as a failure too, since the record would then point to no
    // file.
    if (m_rows.Manager().DownLoadEPSFile(name, path) != 0 || path.empty())
    {
        ShowError(&m_rows.Window(), _("The control bar could not be read."), Caption());
        return false;
    }
    // From here on the record names the downloaded copy, which is what a duplicate is created
    // from.
    details.m_epsInfo.m_filePath = path;
    return true;
}

void BarDefinitionCommands::CreateNew()
{
    ControlBarManager& manager = m_rows.Manager();
    BarDetails details;
    // The factory bar supplies the starting values; what belongs to one particular bar is blanked
    // for the operator to enter.
    manager.GetFactoryBarInfo(details);
    details.m_pageHeight.clear();
    details.m_pageWidth.clear();
    details.m_name.clear();
    details.m_description.clear();

    auto dialog = CreateBarDefDialog(details);
    dialog->SetMode(BAR_DIALOG_MODE_NEW, false);
    dialog->SetMaxPageSize(manager.GetMaxPageSize());
    RunDefinitionDialog(m_rows, *dialog, [&](BarDetails& entered) {
        const Saved staged = Stage(m_rows, entered.m_name, entered.m_epsInfo.m_filePath,
                                   [&] { return manager.CreateNewControlBar(entered); });
        // The list is filled while the bar is still only staged, since RunDefinitionDialog saves
        // after this lambda. If that save is refused, its reload takes the bar out again.
        if (staged == Saved::Yes)
            m_rows.FillList(-1);
        return staged;
    });
}

void BarDefinitionCommands::Edit()
{
    wxString name;
    BarDetails details;
    if (!ReadSelected(name, details, _("The control bar could not be edited.")))
        return;
    ControlBarManager& manager = m_rows.Manager();
    // What the operator was shown: the save writes only what they changed of it.
    const BarDetails read = details;
    auto dialog = CreateBarDefDialog(details);
    dialog->SetMode(BAR_DIALOG_MODE_EDIT, name == manager.m_systemDefaultBarName);
    RunDefinitionDialog(m_rows, *dialog, [&](BarDetails& entered) {
        // Staged under the name that was read, not the entered one, so that a refusal speaks of
        // the bar as the operator selected it.
        const Saved staged =
            Stage(m_rows, name, entered.m_epsInfo.m_filePath, [&] { return manager.SetBarInfo(entered, read); });
        if (staged == Saved::Yes)
            m_rows.ShowSelection();
        return staged;
    });
}

void BarDefinitionCommands::Duplicate()
{
    wxString name;
    BarDetails details;
    // `true` fetches the bar's own EPS file as well, which Edit does not need.
    if (!ReadSelected(name, details, _("The control bar could not be duplicated."), true))
        return;
    ControlBarManager& manager = m_rows.Manager();
    // The copy must get a name and page size of its own; the description and the other values are
    // carried over.
    details.m_name.clear();
    details.m_pageHeight.clear();
    details.m_pageWidth.clear();

    auto dialog = CreateBarDefDialog(details);
    dialog->SetMode(BAR_DIALOG_MODE_NEW, false);
    dialog->SetIsDuplicate(true);
    dialog->SetMaxPageSize(manager.GetMaxPageSize());
    RunDefinitionDialog(m_rows, *dialog, [&](BarDetails& entered) {
        // A custom duplicate starts with the path of a downloaded copy, so the manager is told to
        // take the EPS as a new file for the new bar.
        if (entered.m_epsInfo.m_type == BarKey::Custom)
            entered.m_epsInfo.m_isNewFile = true;
        const Saved staged = Stage(m_rows, entered.m_name, entered.m_epsInfo.m_filePath,
                                   [&] { return manager.CreateNewControlBar(entered); });
        if (staged == Saved::Yes)
            m_rows.FillList(-1);
        return staged;
    });
}
