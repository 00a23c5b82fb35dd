#pragma once

#include <orvane/framework/FeatureManager.h>

/// The codes of the pages that ToolsnUtilitiesManager::PrintPages() prints.
enum class ServerPage
{
    JobLog = 7,
    EmailLog = 19,
    FtpLog = 20
};

/// A server's tools. A print gives true when the server has accepted it; a `device` counts from 1 within
/// the server's group, and is 0 for the server's own choice.
class ToolsnUtilitiesManager : public FeatureManagerAbstract
{
public:
    static constexpr long Id = ManagerId::Tools;

    virtual bool IsPrintPSTestPageEnabled() const = 0;
    virtual bool IsPrintPCLTestPageEnabled() const = 0;
    virtual bool IsPrintPSFontListEnabled() const = 0;
    virtual bool IsPrintPCLFontListEnabled() const = 0;
    virtual bool IsPrintPanelMapsEnabled() const = 0;
    virtual bool IsPrintColorChartsEnabled() const = 0;
    virtual bool IsPrintConfigPageEnabled() const = 0;
    virtual bool IsPrintJobLogEnabled() const = 0;
    virtual bool IsPrintEmailLogEnabled() const = 0;
    virtual bool IsPrintFTPLogEnabled() const = 0;

    virtual bool PrintPSTestPage() = 0;
    virtual bool PrintPCLTestPage() = 0;
    virtual bool PrintPSFontList() = 0;
    virtual bool PrintPCLFontList() = 0;
    virtual bool PrintPanelMaps() = 0;
    virtual bool PrintColorCharts() = 0;
    virtual bool PrintConfigPage(int device) = 0;
    virtual bool PrintPages(ServerPage page, int copies, int device) = 0;
};
