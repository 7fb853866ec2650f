#include "content/scenes/Layers.h"

namespace Content {

void SetUpLayers() {
    NameLayer(Layer::Default, "Default");
    NameLayer(Layer::Water, "Water");
    NameLayer(Layer::UI, "UI");
    NameLayer(Layer::Terrain, "Terrain");
    NameLayer(Layer::SimpleStaticObject, "SimpleStaticObject");
    NameLayer(Layer::ComplexStaticObject, "ComplexStaticObject");
    NameLayer(Layer::BigDynamic, "BigDynamic");
    NameLayer(Layer::SmallDynamic, "SmallDynamic");
    NameLayer(Layer::Character, "Character");
    NameLayer(Layer::CollisionSensor, "CollisionSensor");
    NameLayer(Layer::TrafficPseudoObstacles, "TrafficPseudoObstacles");
    NameLayer(Layer::AmbiantSound, "AmbiantSound");
    NameLayer(Layer::MiniMap, "MiniMap");
}

}
