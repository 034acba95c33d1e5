/*
 * Keeps a fixed static table of registered objects and passes a project save or load on to them in
 * slot order. Constructors go through Register to take a slot, the destructor gives it back, and
 * Save and Load walk the same table and skip empty slots. The table holds plain pointers and owns
 * nothing.
 */
#include "project/iproject.h"
#include "mp_log.h"

#include <QtGlobal>

IProject *IProject::s_ppPtr[IProject::kMaxParticipants] = {};
bool IProject::s_bLoading = false;

IProject::IProject() { Register(eParticipant); }

IProject::IProject(ERole role) { Register(role); }

void IProject::Register(ERole role)
{
    switch (role) {
    case eNoProject: return;
    case eDocument:
        // A new document replaces one that is still being torn down: the
        // newest series is the document.
        if (s_ppPtr[kDocumentSlot] != nullptr)
            qCWarning(lcEngine, "IProject: a new document series replaces the registered one");
        s_ppPtr[kDocumentSlot] = this;
        return;
    case eParticipant:
        for (int i = 0; i < kDocumentSlot; ++i) {
            if (s_ppPtr[i] == nullptr) {
                s_ppPtr[i] = this;
                return;
            }
        }
        qCWarning(lcEngine, "IProject: participant table full (%d slots); the object takes no part in projects",
                  int(kDocumentSlot));
        return;
    }
}

IProject::~IProject()
{
    // An object without a slot matches nothing here. When document B has replaced A in slot 7,
    // destroying A finds B there and leaves it registered.
    for (IProject *&slot : s_ppPtr) {
        if (slot == this) {
            slot = nullptr;
            return;
        }
    }
}

bool IProject::IsProjectRegistered() const
{
    for (IProject *p : s_ppPtr)
        if (p == this)
            return true;
    return false;
}

void IProject::Save(QSettings &settings, const QString &dataFolder)
{
    for (IProject *p : s_ppPtr) {
        if (p != nullptr)
            p->SaveProject(settings, dataFolder);
    }
}

void IProject::Load(QSettings &settings, const QString &dataFolder, const IProject *loaded)
{
    // Cleared again even when a participant throws.
    struct SLoadingScope {
        SLoadingScope() { IProject::s_bLoading = true; }
        ~SLoadingScope() { IProject::s_bLoading = false; }
    } scope;
    for (IProject *p : s_ppPtr) {
        // With loaded null the second test excludes nobody, as p is not null here.
        if (p != nullptr && p != loaded)
            p->LoadProject(settings, dataFolder);
    }
}
