#pragma once

#include <orvane/ui/CNProgressBar.h>

#include <wx/dialog.h>
#include <wx/stattext.h>

#include <atomic>
#include <memory>

/// Shows the progress of a worker. Cancel and the close box only raise a flag: the owner closes the dialog.
class CustomProgressDialog : public wxDialog
{
public:
    using CancelFlag = std::shared_ptr<const std::atomic<bool>>;
    static constexpr wxWindowID CancelId = 201;

    CustomProgressDialog(const wxString& title, wxWindow* parent);

    using wxDialog::Update;
    /// False once the operator has cancelled.
    bool Update(int percent, const wxString& message);

    bool IsProgressCancelled() const { return *m_cancelled; }
    /// For the worker: readable on any thread, also after the dialog has gone.
    CancelFlag GetCancelFlag() const { return m_cancelled; }

private:
    void OnCancel(wxEvent&) { *m_cancelled = true; }

    wxStaticText* m_message;
    CNProgressBar* m_progressBar;
    const std::shared_ptr<std::atomic<bool>> m_cancelled = std::make_shared<std::atomic<bool>>(false);
};
