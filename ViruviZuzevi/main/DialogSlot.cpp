#include "main/DialogSlot.h"

#include "util/Modal.h"

#include <exception>

void DialogSlot::Keep(wxDialog* dialog)
{
    wxASSERT(!m_dialog);
    m_dialog = dialog;
}

int DialogSlot::Run()
{
    // A run that the store refused before the dialog showed, as while another operator holds the server's file,
    // frees the slot as a run that returns does, and takes the dialog with it: what it had read is not whole, and
    // the next run makes it anew. A slot left taken would refuse every later run in silence.
    class Running
    {
    public:
        explicit Running(DialogSlot& slot)
            : m_slot(slot), m_dialog(slot.m_dialog), m_exceptions(std::uncaught_exceptions())
        {
            m_slot.m_running = true;
        }
        ~Running()
        {
            m_slot.m_running = false;
            if (std::uncaught_exceptions() > m_exceptions)
                m_slot.m_dialog.Release();
            if (m_slot.m_dialog != m_dialog)
                m_dialog->Destroy();
        }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;

        wxDialog& Dialog() const { return *m_dialog; }

    private:
        DialogSlot& m_slot;
        wxDialog* const m_dialog;
        const int m_exceptions;
    };
    const Running running(*this);
    return RunModal(running.Dialog());
}

void DialogSlot::Discard()
{
    if (!m_dialog)
        return;
    if (m_running)
        AbortModal(*m_dialog);
    else
        m_dialog->Destroy();
    m_dialog.Release();
}
