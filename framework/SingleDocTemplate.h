// Ties one document, one frame and one view together for the whole run: New and
// Open reuse the document, the frame and the view.
#pragma once

#include <QString>
#include <functional>
#include <memory>

class CDocument;
class CFrameWnd;
class CView;
class QObject;

class CSingleDocTemplate {
public:
    using DocumentFactory = std::function<std::unique_ptr<CDocument>()>;
    // Makes the frame with its menu and bars; nullptr when that failed.
    using FrameFactory = std::function<std::unique_ptr<CFrameWnd>()>;
    // Makes the view as a child of the frame.
    using ViewFactory = std::function<CView*(CFrameWnd* frame)>;

    CSingleDocTemplate(DocumentFactory makeDocument, FrameFactory makeFrame, ViewFactory makeView);
    ~CSingleDocTemplate();
    CSingleDocTemplate(const CSingleDocTemplate&) = delete;
    CSingleDocTemplate& operator=(const CSingleDocTemplate&) = delete;

    // A template for the given document, frame and view classes, each made with
    // its default constructor (the view with the frame as parent).
    template <class Document, class Frame, class View>
    static std::unique_ptr<CSingleDocTemplate> Make()
    {
        return std::make_unique<CSingleDocTemplate>(
            [] { return std::make_unique<Document>(); }, [] { return std::make_unique<Frame>(); },
            [](CFrameWnd* frame) { return new View(frame); });
    }

    // An empty path makes the document a new, untitled one; any other path opens
    // that file. The document, frame and view are made on the first call.
    // nullptr on failure: the user has been told why.
    CDocument* OpenDocumentFile(const QString& path);

    CDocument* GetDocument() const { return m_pDocument.get(); }
    CFrameWnd* GetFrame() const { return m_pFrame.get(); }
    CView* GetView() const { return m_pView; }

private:
    bool CreateObjects();

    DocumentFactory m_makeDocument;
    FrameFactory m_makeFrame;
    ViewFactory m_makeView;
    std::unique_ptr<CDocument> m_pDocument;  // outlives the frame and its view
    std::unique_ptr<CFrameWnd> m_pFrame;
    CView* m_pView = nullptr;                // owned by the frame
    std::unique_ptr<QObject> m_pCloseGuard;
};
