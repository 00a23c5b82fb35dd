#pragma once

class DialogSlot;
class FeatureHost;

/// The window's "JobLog" command: shows the job log's dialog, made at the first command and kept in `slot`
/// for the later ones, until a lost server discards it. Tells the host each time it has closed.
bool ShowJobLog(FeatureHost& host, DialogSlot& slot);
