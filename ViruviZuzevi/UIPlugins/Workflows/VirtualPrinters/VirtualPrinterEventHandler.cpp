/*
 * Runs the page's update passes on a thread of its own, and sleeps between them until it is woken
 * or told to stop.
 */
#include "UIPlugins/Workflows/VirtualPrinters/VirtualPrinterEventHandler.h"

#include "UIPlugins/Workflows/VirtualPrinters/VirtualPrintersView.h"

VirtualPrinterEventHandler::VirtualPrinterEventHandler(VirtualPrintersView* view)
    : ZAZE_SavvyThread("VirtualPrinterEventHandler", 1), m_view(view)
{
}

wxThread::ExitCode VirtualPrinterEventHandler::Entry()
{
    if (!m_view)
        return nullptr;
    for (;;)
    {
        m_view->ProcessVPEvent();
        // Asking also clears the flag, so a change during the pass brings another.
        if (m_view->IsVPEventAvailable())
            continue;
        if (WaitUntilTimeOutOrCreatorsRequest(NoTimeOut, 0) == StopRequested)
            break;
    }
    return nullptr;
}
