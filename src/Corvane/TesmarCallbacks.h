#pragma once

class CCorvaneDlg;

/// Fills g_tesmarCallbacks. The entries find their dialog in the context that is registered with them.
void FillTesmarCallbackTable(CCorvaneDlg* dialog);
