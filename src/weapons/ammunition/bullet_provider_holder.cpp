/*
 * Keeps the current provider and relays its TookBullet event, so listeners subscribe to the holder
 * once and need not follow a change of provider. The provider is chosen when it is first asked
 * for.
 */
#include "weapons/ammunition/bullet_provider_holder.h"

#include "engine/assets/fields.h"
#include "weapons/require.h"

IBulletProvider* BulletProviderHolder::GetBulletProvider() {
  if (!_currentProvider) UpdateBulletProvider();
  return _currentProvider;
}

int BulletProviderHolder::CurrentBullets() {
  const IBulletProvider* provider = GetBulletProvider();
  return provider ? provider->CurrentBullets() : 0;
}

void BulletProviderHolder::SetBulletProvider(IBulletProvider* provider) {
  if (provider == _currentProvider) return;
  // Left subscribed, the old provider would still raise this holder's event after being replaced.
  if (_currentProvider) _currentProvider->TookBullet.Remove(this);
  _currentProvider = provider;
  if (provider) {
    provider->TookBullet.Add(this, [this](IBulletProvider& giver) { TookBullet.Raise(giver); });
  }
  ProvideChanged.Raise(provider);
}

void SimpleBulletProviderHolder::Describe(Fields& fields) {
  BulletProviderHolder::Describe(fields);
  fields.Add("_bulletProvider", _bulletProvider);
}

void SimpleBulletProviderHolder::Validate() {
  Require(_bulletProvider, "_bulletProvider must be set");
}
