/*
 * Builds the one document, frame and view through the three factories on the first
 * OpenDocumentFile call, then reuses them for every later New or Open, which load into the same
 * document before the view gets its initial update. A close filter on the frame asks the document
 * to save changes and stops the close when SaveModified returns false. The destructor removes the
 * guard, the main-window link, the frame and then the document, in that order.
 */
#include "framework/SingleDocTemplate.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QObject>

#include "framework/Document.h"
#include "framework/FrameWnd.h"
#include "framework/Prompts.h"
#include "framework/View.h"
#include "framework/WinApp.h"

namespace {

// Closing the frame first asks whether to save a changed document; Cancel keeps
// the frame open.
class CloseGuard : public QObject {
public:
    explicit CloseGuard(CDocument* document) : m_pDocument(document) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Ignoring the event and returning true keeps the frame open; every other event, and a
        // close the document agrees to, goes on to the base filter.
        if (event->type() == QEvent::Close && !m_pDocument->SaveModified()) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    CDocument* m_pDocument;
};

}  // namespace

CSingleDocTemplate::CSingleDocTemplate(DocumentFactory makeDocument, FrameFactory makeFrame, ViewFactory makeView)
    : m_makeDocument(std::move(makeDocument)), m_makeFrame(std::move(makeFrame)), m_makeView(std::move(makeView))
{
}

CSingleDocTemplate::~CSingleDocTemplate()
{
    // The guard keeps a raw pointer to the document, so it goes before the frame and the document
    // do.
    m_pCloseGuard.reset();
    // The main-window pointer is cleared only when it names this frame, so nothing is left
    // pointing at a deleted frame.
    if (m_pFrame && AfxGetMainWnd() == m_pFrame.get())
        AfxSetMainWnd(nullptr);
    m_pFrame.reset();  // the view leaves the document here
    m_pDocument.reset();
}

bool CSingleDocTemplate::CreateObjects()
{
    m_pDocument = m_makeDocument();
    m_pFrame = m_makeFrame();
    // The document made above is dropped again, so m_pDocument stays null and the next
    // OpenDocumentFile tries all three factories once more.
    if (!m_pFrame) {
        m_pDocument.reset();
        AfxMessageBox(QStringLiteral("Failed to create empty document."));
        return false;
    }
    // The first frame made becomes the main window before the recent-file menu is refreshed,
    // because UpdateRecentFileMenu finds its menu through AfxGetMainWnd.
    if (!AfxGetMainWnd())
        AfxSetMainWnd(m_pFrame.get());
    if (const CWinApp* app = AfxGetApp())
        app->UpdateRecentFileMenu();
    m_pView = m_makeView(m_pFrame.get());
    m_pDocument->AddView(m_pView);
    m_pFrame->SetViewWindow(m_pView);
    m_pFrame->SetActiveView(m_pView);
    m_pCloseGuard = std::make_unique<CloseGuard>(m_pDocument.get());
    m_pFrame->installEventFilter(m_pCloseGuard.get());
    return true;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const QString& path)
{
    // Objects are made only while there is no document; once made, they are reused.
    if (!m_pDocument && !CreateObjects())
        return nullptr;
    if (path.isEmpty()) {
        if (!m_pDocument->OnNewDocument())
            return nullptr;
    } else if (!m_pDocument->OnOpenDocument(QFileInfo(path).absoluteFilePath())) {
        // The document refuses a file it cannot read whole and stays as it was.
        return nullptr;
    }
    // Reached after both a new and an opened document.
    m_pView->OnInitialUpdate();
    return m_pDocument.get();
}
