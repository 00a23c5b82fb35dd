#pragma once

/// The ids of the main tabs. A main view has its tab's id as window id.
namespace MainTab
{
enum : int
{
    General = 4003,
    ColorSetup = 4004,
    Workflows = 4005,
    Resources = 4006,
    Users = 4007,
    Logs = 4008,
    HalvoUpdates = 4009
};
} // namespace MainTab

/// The ids of the sub-tabs. A page has its sub-tab's id as window id.
namespace SubTab
{
enum : int
{
    GeneralInfo = 4010,
    ServerConfiguration = 4011,
    Tools = 4012,
    KandrelTools = 4013,
    ColorManagement = 4014,
    ControlBar = 4015,
    Trapping = 4016,
    Progressives = 4017,
    Halftone = 4018,
    PaperCatalog = 4019,
    VdpResources = 4020,
    Profiles = 4021,
    SpotColors = 4022,
    Pigmo = 4023,
    SpecialityColors = 4024,
    Fonts = 4025,
    SizeCatalog = 4026,
    JobPresets = 4027,
    VirtualPrinters = 4028,
    ImageEnhance = 4029,
    UsersGroups = 4030,
    CompareRights = 4031,
    PrintingGroups = 4032,
    JobLog = 4033,
    Updates = 4034,
    Patches = 4035,
    History = 4036
};
} // namespace SubTab
