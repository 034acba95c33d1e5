#include "tavdocument.h"

#include "mainwindow/tavmainwindow.h"

TavDocument::TavDocument(TavMainWindow &window) : m_Window(window) {}

TavDocument::~TavDocument() = default;
