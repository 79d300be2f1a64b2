// The object a tap points at: a ray from `eye` through the pointer.
#pragma once

class Camera;
class SceneObject;

/// The object of the nearest collider on the ray from `eye` through the pointer, up to
/// `maxDistance` units; null without a camera or a hit.
SceneObject* tapRayHit(const Camera* eye, float maxDistance);
