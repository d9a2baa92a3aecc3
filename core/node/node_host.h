// What the node model asks of the program around it: refreshing the screen
// elements bound to a field, queuing input errors, and the product's
// question before a sent document is changed. The environment installs its
// own host; the default refreshes nothing, queues nothing and allows.
#pragma once

class CScreenElement;

class CNodeHost {
public:
    virtual ~CNodeHost();

    // Every screen element bound to (node, member) re-reads its value.
    virtual void RefreshField(int node, int member);
    // Queues an Error message with the text of a numbered message.
    virtual void QueueError(int messageNumber, CScreenElement* subject);
    // Queues one Error message joined from numbered texts; the list ends at -1.
    virtual void QueueErrorTexts(const int* messageNumbers, CScreenElement* subject);
    // The product's question before the first change to a sent document.
    virtual bool CheckBeforeDiscard();
};

// nullptr restores the default host. The host is not owned.
void SetNodeHost(CNodeHost* host);
CNodeHost& GetNodeHost();
