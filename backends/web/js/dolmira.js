// dolmira.js, the bundle a page includes: it defines <dolmira-viewer> and makes each OBJECT of
// the control on the page a viewer where it stands.
import { defineElement } from './element.js';
import { watchDocument } from './old_pages.js';

defineElement();
watchDocument();
