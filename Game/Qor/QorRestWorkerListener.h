// The receiver of the REST worker's finished transfers, called on the main thread.
#pragma once

struct QorRestWorkerResponse;

class QorRestWorkerListener
{
public:
    virtual ~QorRestWorkerListener() = default;
    // The response is the worker's, valid for the call.
    virtual void OnWorkerResponse(QorRestWorkerResponse& response) = 0;
};
