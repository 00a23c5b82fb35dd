#pragma once

/// The commands of the virtual-printers page, its tool buttons and its menus.
namespace VirtualPrinterId
{
enum : int
{
    List = 200,
    PropertiesPanel = 2001,
    New = 3401,
    Edit = 3402,
    Duplicate = 3403,
    Delete = 3404,
    Publish = 3405,
    Unpublish = 3406,
    SetDefaults = 3407,
    NewIpds = 3408,
    NewDropDown = 3409,
    SetIpdsDefault = 3410,
    IpdsSettings = 3411,
    RestartIpds = 3412,
    ManageTrace = 3413,
    ToggleLogging = 3414,
    ToggleTrace = 3415,
    FirstSampleTrace = 3901,
    DeleteKey = 5038,
    Dialog = 4038
};
} // namespace VirtualPrinterId
