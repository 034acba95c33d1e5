/*
 * Makes a TavMainWindow, owns it until destruction and lends out plain pointers to it and its
 * document.
 */
#include "bare_main_window.h"

#include "mainwindow/tavmainwindow.h"

CBareMainWindow::CBareMainWindow() : m_pWindow(std::make_unique<TavMainWindow>()) {}

CBareMainWindow::~CBareMainWindow() = default;

QWidget *CBareMainWindow::get() const { return m_pWindow.get(); }

TavDocument *CBareMainWindow::Document() const { return &m_pWindow->Document(); }
