#pragma once

class FeatureHost;

/// Has the server test its video path, and tells the operator whether it passed.
void RunVideoDiagnosis(FeatureHost& host);
