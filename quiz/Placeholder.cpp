// Filled by the quiz windows.
