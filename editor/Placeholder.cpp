// Filled by the editor windows.
