/*
 * Takes a print from the page's current selection to the server: it checks the preconditions,
 * warns where the settings may spoil the result, asks for the layout and sends the job. Each print
 * goes one of two ways, depending on whether the manager supports job properties. With them, the
 * property table goes along and the follower shows the job's progress to its end; without them,
 * paper size and tray come from the dialog and nothing is followed. The manager and the group are
 * fetched from the source anew for each print, and either can be null.
 */
#include "UIPlugins/Resources/SpotColors/Print/SwatchPrinter.h"

#include "UIPlugins/Resources/SpotColors/Print/SpotColorsPrintDialog.h"
#include "UIPlugins/Resources/SpotColors/Print/SwatchPrintSource.h"
#include "UIPlugins/Resources/SpotColors/Print/SCMessageBox.h"
#include "util/Modal.h"

namespace
{

/// A warning before a print; wxID_OK goes on.
int AskBeforePrinting(wxWindow& parent, const wxString& message, const wxString& detail, bool printAnyway)
{
    SCMessageBox box(&parent, DialogId::Level2, message, detail, _("Spot Colors"), printAnyway);
    const int answer = RunModal(box);
    // Answers other than wxID_OK and wxID_ABORT become wxID_CANCEL. wxID_ABORT is kept apart
    // because callers pass it on, and it also stands for a server that has gone.
    return answer == wxID_OK || answer == wxID_ABORT ? answer : wxID_CANCEL;
}

} // namespace

SwatchPrinter::SwatchPrinter(wxWindow& parent, SwatchPrintSource& source)
    : m_parent(parent), m_source(source), m_follower(parent)
{
}

// Answers wxID_OK when the print may go on. Up to two questions can be asked in turn, and the
// first one not accepted ends the check with its answer. Without a manager the answer is
// wxID_CANCEL.
int SwatchPrinter::CheckJPSettings(const JobPropertyTable& jobProperties)
{
    SpotColorsManager* manager = m_source.GetSpotColorsManager();
    if (!manager)
        return wxID_CANCEL;
    // Only an entry with the value "OFF" raises the question; a table without the entry passes
    // silently.
    const auto spotColors = jobProperties.find("ZqSpotColors");
    if (spotColors != jobProperties.end() && spotColors->second.value == "OFF")
    {
        const int answer =
            AskBeforePrinting(m_parent, _("Spot color matching is not enabled in properties."),
                              _("Spot color matching will be enabled for this print only."), false);
        if (answer != wxID_OK)
            return answer;
    }
    // With press queue support the calibration limits are not looked at.
    if (manager->IsPressQueueSupport())
        return wxID_OK;
    if (manager->IsPrinterExceedingCalibLimit(m_source.GetCurrentSelectedOutputProfileID()))
        return AskBeforePrinting(m_parent, _("Calibration is outside of the limits specified in Calibrator preferences."),
                                 _("Calibration is recommended for consistent results."), true);
    return wxID_OK;
}

void SwatchPrinter::PrintGroup()
{
    SpotColorsManager* manager = m_source.GetSpotColorsManager();
    const stProfile* group = m_source.GetSelectedGroup();
    if (!manager || !group)
        return;
    const wxString name = group->GetDisplayName();
    // The names stay empty, which PrintSwatchPages() takes as a request for the whole group.
    SwatchPages pages;
    pages.heading =
        manager->IsTintraJPSupported() ? wxString::Format(_("All colors of \"%s\""), name) : name;
    pages.title = name;
    PrintSwatchPages(*manager, *group, pages);
}

void SwatchPrinter::OnSwatchPrint(const std::vector<wxString>& names)
{
    SpotColorsManager* manager = m_source.GetSpotColorsManager();
    const stProfile* group = m_source.GetSelectedGroup();
    // An empty selection prints nothing: the server would take it for the whole group.
    if (!manager || !group || names.empty())
        return;
    const wxString name = group->GetDisplayName();
    SwatchPages pages;
    pages.names = names;
    if (manager->IsTintraJPSupported())
    {
        // For a group "Brand", one name gives the heading '1 color of "Brand"' and three give '3
        // colors of "Brand"'. Without job properties the heading is the single colour's own name,
        // or empty for several.
        const wxString count = wxString::Format("%d", static_cast<int>(names.size()));
        pages.heading = wxString::Format(names.size() < 2 ? _("%s color of \"%s\"") : _("%s colors of \"%s\""),
                                         count, name);
    }
    else
    {
        pages.heading = names.size() > 1 ? wxString() : names.front();
    }
    pages.title = wxString::Format("Colors of \"%s\"", name);
    pages.plural = true;
    PrintSwatchPages(*manager, *group, pages);
}

void SwatchPrinter::PrintSwatchPages(SpotColorsManager& manager, const stProfile& group, const SwatchPages& pages)
{
    const bool jobProperties = manager.IsTintraJPSupported();
    // Without job properties a print needs an output profile chosen on the page, and -1 means that
    // there is none.
    if (!jobProperties && m_source.GetOutputProfileSelection() < 0)
        return;
    // The table is non-null exactly when job properties are supported; from here on it decides
    // which way the print goes.
    JobPropertyTable* table = jobProperties ? &m_source.GetPrintJobProperties() : nullptr;
    if (table && CheckJPSettings(*table) != wxID_OK)
        return;
    auto dialog = MakeDialog(manager, DialogId::Level1, true);
    dialog->SetGroupName(pages.heading);
    if (RunModal(*dialog) != wxID_OK)
        return;

    const wxString output = m_source.GetCurrentSelectedOutputProfileID();
    // 1 asks for the whole group and 0 for the listed names only, so `whole` and the list have to
    // agree.
    const long whole = pages.names.empty() ? 1 : 0;
    long result = 0;
    if (table)
    {
        // Attached before the call because the server reports on its own thread, and a report can
        // arrive before the call returns.
        m_follower.Attach(manager);
        result = manager.PrintSpotTableEx(output, group.id, whole, 0, pages.names, *table, dialog->GetSwatchType(),
                                          &MeasPrintFollower::MeasPageEvtCallback, m_follower.Context());
    }
    else
    {
        result = manager.PrintSpotTable(output, group.id, whole, 0, pages.names, dialog->GetPaperSource(),
                                        dialog->GetPaperSize(), dialog->GetSwatchType());
    }
    // The selections have been read by now, so the dialog can go; it is closed before an error
    // message or the progress dialog comes up.
    dialog.reset();
    if (result != 0)
    {
        // Also reached when no table was used and Attach() was never called, so Detach() has to
        // allow for that.
        m_follower.Detach();
        ReportFailure();
        return;
    }
    if (table)
        Follow(pages.title, pages.plural);
}

// Prints a pattern around one colour. It returns 0 when there is no manager, group or required
// output profile, the operator's answer when a warning or the dialog is not accepted, and
// wxID_ABORT when the server has gone.
int SwatchPrinter::OnSwatchPrintFromDlg(const stSwatch& swatch, long gradation, long printStyle)
{
    SpotColorsManager* manager = m_source.GetSpotColorsManager();
    const stProfile* group = m_source.GetSelectedGroup();
    if (!manager || !group)
        return 0;
    const bool jobProperties = manager->IsTintraJPSupported();
    // Stays 0 with job properties, where no selection on the page is required; otherwise it is the
    // place of the chosen profile, and -1 ends the print here.
    int index = 0;
    if (!jobProperties)
    {
        index = m_source.GetOutputProfileSelection();
        if (index < 0)
            return 0;
    }
    // A substitute name puts the dialog on a higher level, and with job properties it also
    // replaces the colour's name.
    const bool convertedEditor = m_substitutePrintName.has_value();
    JobPropertyTable* table = jobProperties ? &m_source.GetPrintJobProperties() : nullptr;
    if (table)
    {
        const int check = CheckJPSettings(*table);
        if (check != wxID_OK)
            return check;
    }

    auto dialog = MakeDialog(*manager, convertedEditor ? DialogId::Level3 : DialogId::Level2, false);
    // A copy, so that the substitute name reaches the heading, the job and the progress texts
    // without changing the caller's swatch.
    stSwatch printed = swatch;
    if (table && convertedEditor)
        printed.name = *m_substitutePrintName;
    dialog->SetGroupName(printed.name);
    const int answer = RunModal(*dialog);
    if (answer != wxID_OK)
        return answer;

    // Read after the dialog has been accepted and before the job is sent.
    const wxString output = m_source.GetSelectedOutProfIDFromIndex(index);
    long result = 0;
    if (table)
    {
        m_follower.Attach(*manager);
        result = manager->PrintSwatchVariationsEx(output, group->id, &printed, *table, dialog->GetSwatchType(),
                                                  gradation, printStyle, &MeasPrintFollower::MeasPageEvtCallback,
                                                  m_follower.Context());
    }
    else
    {
        result = manager->PrintSwatchVariations(output, group->id, &printed, dialog->GetSwatchType(),
                                                dialog->GetPaperSource(), dialog->GetPaperSize(), gradation,
                                                printStyle);
    }
    dialog.reset();
    if (result != 0)
    {
        m_follower.Detach();
        if (ReportFailure())
            return wxID_ABORT;
        return table ? static_cast<int>(result) : wxID_OK;
    }
    if (table && !Follow(printed.name, false))
        return wxID_ABORT;
    return wxID_OK;
}

// The caller owns the dialog and still has to set the group name. The paper line is passed only
// with job properties, as the other view has its own paper choices.
std::unique_ptr<SpotColorsPrintDialog> SwatchPrinter::MakeDialog(SpotColorsManager& manager, int id,
                                                                 bool swatchMode)
{
    auto dialog = std::make_unique<SpotColorsPrintDialog>(&m_parent, id, manager.GetPrintDisplayValue(), manager,
                                                          swatchMode);
    dialog->SetOutputprofile(m_source.GetOutputProfileName());
    if (manager.IsPressQueueSupport())
        dialog->ShowHelp(false);
    if (manager.IsTintraJPSupported())
        dialog->SetPaperSource(m_source.GetPaperLine());
    dialog->CentreOnParent(wxBOTH);
    return dialog;
}

// Tells whether the server has gone. That is asked after the message has been closed, so a server
// lost while it was open counts too.
bool SwatchPrinter::ReportFailure()
{
    ShowError(&m_parent, _("Error in Printing"), _("Spot Colors"));
    return ServerHasGone();
}

// False only when the server has gone, whether the follower noticed it or it happened since. A job
// that the operator cancelled answers -1 and still gives true, so OnSwatchPrintFromDlg() returns
// wxID_OK for it.
bool SwatchPrinter::Follow(const wxString& title, bool plural)
{
    return m_follower.Follow(title, plural) != wxID_ABORT && !ServerHasGone();
}
