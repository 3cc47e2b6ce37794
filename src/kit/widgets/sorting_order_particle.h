/*
 * Copies one sorting or masking value to every particle renderer in a list. The setters differ
 * only in the member pointer that they pass to a shared template.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/ui/world_renderer.h"

// Sets how a group of particle effects is sorted and masked.
class SortingOrderParticle : public Component {
public:
    void SetSortingOrder(int order) { SetOnAll(&ParticleRenderer::sortingOrder, order); }
    void SetSortingLayer(int layer) { SetOnAll(&ParticleRenderer::sortingLayerId, layer); }
    void SetSortingLayer(const std::string& nameLayer) {
        SetOnAll(&ParticleRenderer::sortingLayerName, nameLayer);
    }
    void SetMask(MaskInteraction mask) { SetOnAll(&ParticleRenderer::maskInteraction, mask); }

    // Each entry must be set, since it is dereferenced untested. A renderer added later does not
    // receive earlier values.
    std::vector<Ref<ParticleRenderer>> listParticleRender;

private:
    template <class Member, class Value>
    void SetOnAll(Member member, const Value& value) {
        for (const auto& renderer : listParticleRender) (*renderer).*member = value;
    }
};
