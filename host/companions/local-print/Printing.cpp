/*
 * Prints a wxPrintout on A4, either through wxPrinter with its dialog or straight into a file. For
 * the file, PrintToFile runs a GTK print operation itself, and the three signal handlers drive the
 * printout through the steps wxPrinter would otherwise take: prepare, begin, draw, end. They share
 * one Job, whose ok flag carries a failure inside a handler back to PrintToFile.
 */
#include "Printing.h"

#include <orvane/ui/ScreenFit.h>

#include <wx/gtk/print.h>
#include <wx/utils.h>

#include <gtk/gtk.h>

#include <memory>

namespace
{

wxPrintDialogData A4()
{
    wxPrintDialogData data;
    data.GetPrintData().SetPaperId(wxPAPER_A4);
    data.SetMinPage(1);
    return data;
}

/// What GTK's print job hands back while it runs, and what the printout needs from it.
struct Job
{
    wxPrintout& printout;
    wxPrintData data;
    std::unique_ptr<wxPrinterDC> dc;
    int firstPage = 1;
    bool begun = false;
    bool ok = true;
};

void BeginPrint(GtkPrintOperation* operation, GtkPrintContext* context, Job* job)
{
    // The printer DC draws into the print context held by the native data, so the context must be
    // set before the DC is created.
    static_cast<wxGtkPrintNativeData*>(job->data.GetNativeData())->SetPrintContext(context);
    job->dc = std::make_unique<wxPrinterDC>(job->data);
    if (!job->dc->IsOk())
    {
        job->ok = false;
        gtk_print_operation_cancel(operation);
        return;
    }

    // The resolutions, page sizes and DC must be in place before OnPreparePrinting and the page
    // calls, since a printout scales its drawing by them.
    wxPrintout& printout = job->printout;
    printout.SetPPIScreen(wxGetDisplayPPI());
    printout.SetPPIPrinter(job->dc->GetResolution(), job->dc->GetResolution());
    printout.SetDC(job->dc.get());
    const wxSize size = job->dc->GetSize();
    printout.SetPageSizePixels(size.x, size.y);
    printout.SetPaperRectPixels(wxRect(size));
    const wxSize millimetres = job->dc->GetSizeMM();
    printout.SetPageSizeMM(millimetres.x, millimetres.y);
    printout.OnPreparePrinting();

    int minPage = 0, maxPage = 0, lastPage = 0;
    printout.GetPageInfo(&minPage, &maxPage, &job->firstPage, &lastPage);
    printout.OnBeginPrinting();
    job->begun = printout.OnBeginDocument(job->firstPage, lastPage);
    if (!job->begun)
    {
        job->ok = false;
        gtk_print_operation_cancel(operation);
        return;
    }
    // GTK counts pages from 0 and the printout from firstPage: pages 1 to 3 give a count of 3, and
    // index 2 draws page 3.
    gtk_print_operation_set_n_pages(operation, std::max(lastPage - job->firstPage + 1, 1));
}

void DrawPage(GtkPrintOperation* operation, GtkPrintContext*, int index, Job* job)
{
    job->dc->StartPage();
    if (!job->printout.OnPrintPage(job->firstPage + index))
    {
        job->ok = false;
        gtk_print_operation_cancel(operation);
    }
    job->dc->EndPage();
}

void EndPrint(GtkPrintOperation*, GtkPrintContext*, Job* job)
{
    // Without a DC the printout was never begun, so there is nothing to end. OnEndDocument is
    // called only to match an OnBeginDocument that succeeded.
    if (!job->dc)
        return;
    if (job->begun)
        job->printout.OnEndDocument();
    job->printout.OnEndPrinting();
}

} // namespace

bool PrintWithDialog(wxPrintout& printout, bool& failed)
{
    wxPrintDialogData data = A4();
    wxPrinter printer(&data);
    KeepPrintDialogsToScreen();
    const bool printed = printer.Print(nullptr, &printout, true);
    // A cancelled dialog also makes Print return false; only the last error tells it from a real
    // failure.
    failed = !printed && wxPrinter::GetLastError() == wxPRINTER_ERROR;
    return printed;
}

bool PrintToFile(wxPrintout& printout, const wxString& path)
{
    // Declared before the operation, and so destroyed after it: the handlers hold a pointer to
    // this Job.
    Job job{printout, A4().GetPrintData(), nullptr};
    // Carries the paper choice over into the native data, whose print settings are handed to the
    // operation below.
    job.data.ConvertToNative();

    const std::unique_ptr<GtkPrintOperation, decltype(&g_object_unref)> operation(gtk_print_operation_new(),
                                                                                   g_object_unref);
    const std::unique_ptr<GtkPageSetup, decltype(&g_object_unref)> page(gtk_page_setup_new(), g_object_unref);
    GtkPaperSize* a4 = gtk_paper_size_new(GTK_PAPER_NAME_A4);
    gtk_page_setup_set_paper_size(page.get(), a4);
    gtk_paper_size_free(a4);
    gtk_print_operation_set_default_page_setup(operation.get(), page.get());
    gtk_print_operation_set_print_settings(
        operation.get(), static_cast<wxGtkPrintNativeData*>(job.data.GetNativeData())->GetPrintConfig());
    gtk_print_operation_set_export_filename(operation.get(), path.utf8_str());
    gtk_print_operation_set_show_progress(operation.get(), FALSE);
    g_signal_connect(operation.get(), "begin-print", G_CALLBACK(BeginPrint), &job);
    g_signal_connect(operation.get(), "draw-page", G_CALLBACK(DrawPage), &job);
    g_signal_connect(operation.get(), "end-print", G_CALLBACK(EndPrint), &job);

    GError* error = nullptr;
    const GtkPrintOperationResult result =
        gtk_print_operation_run(operation.get(), GTK_PRINT_OPERATION_ACTION_EXPORT, nullptr, &error);
    if (error)
        g_error_free(error);
    // The run is synchronous, so job.ok is final here. GTK's result alone does not decide: the
    // handlers must have succeeded and the file must exist.
    return result == GTK_PRINT_OPERATION_RESULT_APPLY && job.ok && wxFileExists(path);
}
