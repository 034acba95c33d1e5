#include "project/iproject.h"

IProject *IProject::s_ppPtr[IProject::kMaxParticipants] = {};
bool IProject::s_bLoading = false;

IProject::IProject()
{
    // A ninth participant stays unregistered.
    for (IProject *&slot : s_ppPtr) {
        if (slot == nullptr) {
            slot = this;
            return;
        }
    }
}

IProject::~IProject()
{
    for (IProject *&slot : s_ppPtr) {
        if (slot == this) {
            slot = nullptr;
            return;
        }
    }
}

void IProject::Save(QSettings &settings, const QString &dataFolder)
{
    for (IProject *p : s_ppPtr) {
        if (p != nullptr)
            p->SaveProject(settings, dataFolder);
    }
}

void IProject::Load(QSettings &settings, const QString &dataFolder)
{
    // Cleared again even when a participant throws.
    struct SLoadingScope
    {
        SLoadingScope() { IProject::s_bLoading = true; }
        ~SLoadingScope() { IProject::s_bLoading = false; }
    } scope;
    for (IProject *p : s_ppPtr) {
        if (p != nullptr)
            p->LoadProject(settings, dataFolder);
    }
}
