#include "main/DialogSlot.h"

#include "util/Modal.h"

void DialogSlot::Keep(wxDialog* dialog)
{
    wxASSERT(!m_dialog);
    m_dialog = dialog;
}

int DialogSlot::Run()
{
    wxDialog* const dialog = m_dialog;
    m_running = true;
    const int result = RunModal(*dialog);
    m_running = false;
    if (m_dialog != dialog)
        dialog->Destroy();
    return result;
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
