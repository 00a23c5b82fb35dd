#pragma once

#include "util/ZAZE_SavvyThread.h"

class VirtualPrintersView;

/// The worker of a virtual-printers page: one pass for each change of the server that it is woken for,
/// and one more for those that came meanwhile.
class VirtualPrinterEventHandler : public ZAZE_SavvyThread
{
public:
    explicit VirtualPrinterEventHandler(VirtualPrintersView* view);

    wxThread::ExitCode Entry() override;

private:
    VirtualPrintersView* const m_view;
};
