#pragma once

#include "main/AbstractMainView.h"

/// A main view that is nothing but its page book.
class PlainMainView : public AbstractMainView
{
public:
    PlainMainView(const TabRows& rows, Session* session, wxWindow* parent, int id);
};

using ColorSetupMainView = PlainMainView;
using HalvoUpdatesMainView = PlainMainView;
using LogsnReportsMainView = PlainMainView;
/// The main view of a server group.
using KandrelMainView = PlainMainView;

/// Titles the paper catalogue's page as the server calls it.
class ResourcesMainView : public PlainMainView
{
public:
    ResourcesMainView(const TabRows& rows, Session* session, wxWindow* parent, int id);
};

/// What the server calls its paper catalogue, untranslated.
wxString PaperCatalogName(const ZAZE_DataSource& source);
