#include "core/Logger.h"
#include "engine/network/Channel.h"
#include "model/ObjectDB.h"
#include "model/actors/NetworkActor.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

template <class Match>
void EraseFirst(std::vector<Channel*>& channels, Match match) {
    const auto found = std::find_if(channels.begin(), channels.end(), match);
    if (found != channels.end()) channels.erase(found);
}

}  // namespace

void NetworkActor::AddChannel(Channel* channel) {
    if (channel != nullptr) outChannels_.push_back(channel);
}

void NetworkActor::AddInChannel(Channel* channel) {
    if (channel != nullptr) inChannels_.push_back(channel);
}

void NetworkActor::RemoveInChannel(int channelId) {
    EraseFirst(inChannels_, [channelId](const Channel* c) { return c->GetID() == channelId; });
}

void NetworkActor::RemoveOutChannel(int channelId) {
    EraseFirst(outChannels_, [channelId](const Channel* c) { return c->GetID() == channelId; });
}

void NetworkActor::RemoveInChannel(const Channel* channel) {
    EraseFirst(inChannels_, [channel](const Channel* c) { return c == channel; });
}

void NetworkActor::RemoveOutChannel(const Channel* channel) {
    EraseFirst(outChannels_, [channel](const Channel* c) { return c == channel; });
}

void NetworkActor::DeleteChannels(std::vector<Channel*>& channels) {
    std::vector<Channel*> work;
    work.swap(channels);
    std::vector<const Channel*> deleted;
    for (Channel* channel : work) {
        // A channel listed twice is deleted at its first entry only.
        if (channel == nullptr || std::find(deleted.begin(), deleted.end(), channel) != deleted.end()) continue;
        deleted.push_back(channel);
        channel->Detach();
        std::unique_ptr<SimObject> owned;
        const std::shared_ptr<ObjectDB> db = channel->GetObjectDB();
        if (db && db->Holds(channel)) {
            owned = db->DetachObject(channel);
        } else {
            owned.reset(channel);
        }
    }
}

void NetworkActor::DetachChannels() {
    // Detach edits the lists it walks, so take each list's first until none.
    while (!inChannels_.empty()) {
        Channel* channel = inChannels_.front();
        channel->Detach();
        RemoveInChannel(channel);
    }
    while (!outChannels_.empty()) {
        Channel* channel = outChannels_.front();
        channel->Detach();
        RemoveOutChannel(channel);
    }
}

void NetworkActor::DumpChannels(vq::Log& log, const std::vector<Channel*>& channels) {
    for (std::size_t i = 0; i < channels.size(); ++i) {
        log << "    Channel " + std::to_string(i) + "       : \n";
        channels[i]->DumpState(log, "        ");
    }
}
